#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

#include <functional>

namespace velto {

struct CaptureActions;

// The wide layout's bottom bar: the agreement before it is given; in the review the colour for
// new events, starting over and saving; with pictures held what reading costs and reading them;
// otherwise an empty strip.
class CaptureWideBar : public QWidget
{
    Q_OBJECT

public:
    struct Actions {
        // What Enter does too.
        std::function<void()> primary;
        // Asks before dropping what is held.
        std::function<void()> reset;
    };

    CaptureWideBar(const CaptureVm &vm, const CaptureActions &capture, Actions actions, QWidget *parent = nullptr);
};

} // namespace velto
