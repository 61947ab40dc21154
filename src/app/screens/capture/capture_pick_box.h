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
    // What of the capture value it shows.
    struct Shows {
        int remaining = 0;
        // The day's uses are known to be spent.
        bool exhausted = false;
        bool busy = false;
        bool clipboardHasImage = false;

        [[nodiscard]] static Shows of(const CaptureVm &vm);
        friend bool operator==(const Shows &, const Shows &) = default;
    };

    // Without a height it fills its parent; with `dropHint` it says files may be dropped.
    CapturePickBox(Shows shows, std::optional<int> height, bool dropHint, Actions actions, QWidget *parent = nullptr);
};

} // namespace velto
