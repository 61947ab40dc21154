#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

#include <functional>

namespace velto {

class CaptureConsentBar;
class KeyedList;

// Before the first use: what the analysis does with the pictures, the daily limit, and the
// agreement that starts it. It follows the value in place while the agreement is asked for.
class CaptureConsentView : public QWidget
{
    Q_OBJECT

public:
    CaptureConsentView(int dailyLimit, bool busy, std::function<void()> agree, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);

private:
    void follow(int dailyLimit, bool busy);

    KeyedList *m_pieces;
    CaptureConsentBar *m_bar;
};

} // namespace velto
