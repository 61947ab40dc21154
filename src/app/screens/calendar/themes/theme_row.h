#pragma once

#include "models/event_theme.h"
#include "widgets/desktop/pressable.h"

namespace velto {

class DayDisc;

// One theme in the theme manager: its colour, its name and stored colour, and buttons to edit and
// delete it; a tap on the row edits it too.
class ThemeRow : public Pressable
{
    Q_OBJECT

public:
    explicit ThemeRow(const EventTheme &theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void editRequested();
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The disc follows the look's brightness.
    void restyle();

    QColor m_color;
    DayDisc *m_disc = nullptr;
};

} // namespace velto
