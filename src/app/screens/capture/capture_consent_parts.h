#pragma once

#include <QWidget>

#include <functional>

// The pieces of the consent that the narrow view and the wide layout both show.
namespace velto {

class PrimaryButton;

// "캡처 한 장으로 일정을 담아요" and what the analysis does.
[[nodiscard]] QWidget *captureConsentTitle();
// The three steps, side by side in equal widths.
[[nodiscard]] QWidget *captureStepRow();
// Where the pictures go and the daily limit.
[[nodiscard]] QWidget *captureConsentInfo(int dailyLimit);

// The agreement button over the note on withdrawing, with the privacy document's link.
class CaptureConsentBar : public QWidget
{
    Q_OBJECT

public:
    CaptureConsentBar(bool busy, std::function<void()> agree, QWidget *parent = nullptr);

    void setBusy(bool busy);

private:
    PrimaryButton *m_button;
};

} // namespace velto
