#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace velto {

class ValueRow;

namespace state {
class Container;
} // namespace state

// The display settings: the colour theme, light, dark or as the desktop, and the way to the font.
// Every choice takes effect at once; one the store did not keep is told. From a window 800 px wide
// the font page opens in its place.
class DisplaySettingsBody : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fontInPlaceFrom = 800;

    explicit DisplaySettingsBody(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] bool showsFontInPlace() const { return m_fontInPlace != nullptr; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void openFont();
    // The settings, or the font page while it is open here in a wide window.
    void arrange();

    state::Container &m_container;
    bool m_fontWanted = false;
    // Whether the keyboard had brought the focus to the font row that opened the font page.
    bool m_fontByKeyboard = false;
    QWidget *m_settings;
    ValueRow *m_fontRow;
    QPointer<QWidget> m_fontInPlace;
    QVBoxLayout *m_box;
};

} // namespace velto
