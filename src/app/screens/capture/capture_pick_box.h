#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

#include <functional>

namespace velto {

// Where the first pictures come from: the picker or the clipboard, with what is left today.
class CapturePickBox : public QWidget
{
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> pick;
        std::function<void()> paste;
    };

    // Without a height it fills its parent; with `dropHint` it says files may be dropped.
    CapturePickBox(const CaptureVm &vm, std::optional<int> height, bool dropHint, Actions actions,
                   QWidget *parent = nullptr);
};

} // namespace velto
