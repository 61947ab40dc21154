#pragma once

#include <QWidget>

#include <functional>

namespace velto {

// Before the first use: what the analysis does with the pictures, the daily limit, and the
// agreement that starts it.
class CaptureConsentView : public QWidget
{
    Q_OBJECT

public:
    CaptureConsentView(int dailyLimit, bool busy, std::function<void()> agree, QWidget *parent = nullptr);
};

} // namespace velto
