#pragma once

#include "models/app_font.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace velto {

namespace state {
class Container;
} // namespace state

class FontRow;

// The font page's content: a sample of the calendar in the font in use and the five fonts to
// pick from, each name written in its own font. A pick takes effect at once. With a back action it
// brings its own header, for the display settings' place in a wide window.
class FontSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit FontSettingsBody(state::Container &container, std::function<void()> onBack = {},
                              QWidget *parent = nullptr);

private:
    void showFonts(AppFont chosen, AppFont inUse);

    state::Container &m_container;
    QVBoxLayout *m_list;
    std::vector<FontRow *> m_rows;
    std::optional<AppFont> m_inUse;
};

} // namespace velto
