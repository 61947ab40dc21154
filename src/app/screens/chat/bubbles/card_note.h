#pragma once

#include "theme/theme_color.h"
#include "widgets/icons/icon.h"

#include <QString>
#include <QWidget>

namespace velto {

// A line under a card: an 18-px icon, 6 px and a bold text ("내 일정에 담았어요").
class CardNote : public QWidget
{
    Q_OBJECT

public:
    CardNote(Icon icon, ThemeColor iconColor, const QString &text, ThemeColor textColor, QWidget *parent = nullptr);
};

} // namespace velto
