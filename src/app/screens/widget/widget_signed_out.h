#pragma once

#include <QWidget>

#include <functional>

namespace velto {

// What the card shows while a configured backend has nobody signed in: a line on signing in and
// a button that opens the program.
class WidgetSignedOut : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetSignedOut(std::function<void()> openApp, QWidget *parent = nullptr);
};

} // namespace velto
