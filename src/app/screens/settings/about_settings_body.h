#pragma once

#include <QWidget>

namespace velto {

// The program's legal texts and the licences of what it carries.
class AboutSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit AboutSettingsBody(QWidget *parent = nullptr);
};

} // namespace velto
