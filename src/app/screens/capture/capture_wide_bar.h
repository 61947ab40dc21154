#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/lists/keyed_list.h"

#include <functional>

namespace velto {

struct CaptureActions;

// The wide layout's bottom bar: the agreement before it is given; in the review the colour for
// new events, starting over and saving; with pictures held what reading costs and reading them;
// otherwise an empty strip. Each is made again only when what it shows changes.
class CaptureWideBar : public KeyedList
{
    Q_OBJECT

public:
    struct Actions {
        // What Enter does too.
        std::function<void()> primary;
        // Asks before dropping what is held.
        std::function<void()> reset;
    };

    CaptureWideBar(const CaptureActions &capture, Actions actions, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);

private:
    const CaptureActions &m_capture;
    Actions m_actions;
};

} // namespace velto
