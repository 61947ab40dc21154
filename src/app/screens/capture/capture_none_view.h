#pragma once

#include <QWidget>

#include <functional>

namespace velto {

// A run that found nothing: what reads better, another try, and that the uses were given back.
class CaptureNoneView : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureNoneView(std::function<void()> again, QWidget *parent = nullptr);
};

} // namespace velto
