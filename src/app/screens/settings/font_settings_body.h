#pragma once

#include "models/app_font.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace velto {

namespace state {
class Container;
} // namespace state

class FontRow;

// The font page's content: a sample of the calendar in the font in use and the five fonts to
// pick from, each name written in its own font. A pick takes effect at once, and the page keeps its
// place with the picked row whole in sight as it reflows in the new font. With a back action it
// brings its own header, for the display settings' place in a wide window, and the back keys call
// it as its back arrow does.
class FontSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit FontSettingsBody(state::Container &container, std::function<void()> onBack = {},
                              QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pick(FontRow *row, AppFont font);
    void showFonts(AppFont chosen, AppFont inUse);

    state::Container &m_container;
    std::vector<FontRow *> m_rows;
    // The row picked last, kept in sight as the page reflows until the user scrolls.
    QPointer<FontRow> m_picked;
    // Whether the scroll area around tells of the user's scrolling yet.
    bool m_watchesScrolling = false;
};

} // namespace velto
