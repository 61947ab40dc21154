#pragma once

#include <QWidget>

#include <functional>

namespace velto {

// The capture status could not be fetched: a notice and a retry.
class CaptureUnavailableView : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureUnavailableView(std::function<void()> retry, QWidget *parent = nullptr);
};

} // namespace velto
