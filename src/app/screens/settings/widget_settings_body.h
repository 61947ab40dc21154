#pragma once

#include <QWidget>

namespace velto {

// The desktop widget's page: on this platform it only says that the widget is not available here.
class WidgetSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetSettingsBody(QWidget *parent = nullptr);
};

} // namespace velto
