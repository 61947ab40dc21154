#pragma once

#include <QWidget>

class QVariantAnimation;

namespace velto {

// The bubble a message is shown in: the text in the theme's surface colour on its ink, centred at
// the bottom of the window. It fades in and out.
class MessageBubble : public QWidget
{
    Q_OBJECT

public:
    // The widest a bubble grows, and its room to the window's edges.
    static constexpr int maxWidth = 560;
    static constexpr int margin = 16;

    explicit MessageBubble(QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    // Fades in with `text`, at once announced to assistive technology.
    void appear(const QString &text);
    // Fades out; gone once hidden.
    void disappear();
    // The bubble's place above `bottom` (the lowest pixel row it may take) in an area `width` wide.
    void placeAbove(int bottom, int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fade(double to);
    [[nodiscard]] QFont textFont() const;

    QString m_text;
    QVariantAnimation *m_fade;
    double m_opacity = 0.0;
};

} // namespace velto
