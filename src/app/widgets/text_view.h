#pragma once

#include "theme/text_look.h"

#include <QWidget>

#include <optional>

namespace velto {

// A text drawn in the theme in force, so that a new look or font reaches it at once. Lines break
// only where the text has line breaks, or also between words when it wraps; an elided text takes
// one line and cuts with an ellipsis.
class TextView : public QWidget
{
    Q_OBJECT

public:
    TextView(const QString &text, TextLook look, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] const TextLook &look() const { return m_look; }
    void setLook(const TextLook &look);
    // A colour of the content (an entry's theme colour) or one the design fixes (white on the photo
    // viewer's black) in place of the look's.
    void setInkColor(const std::optional<QColor> &color);
    // A line through the text, as a done entry's title has.
    void setStruckOut(bool struckOut);
    void setAlignment(Qt::Alignment alignment);
    void setElided(bool elided);
    // Breaks lines between words to fit its width, its height following.
    void setWrapped(bool wrapped);
    // The font the text is drawn in now.
    [[nodiscard]] QFont textFont() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return m_wrapped; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int flags() const;

    QString m_text;
    TextLook m_look;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_elided = false;
    bool m_wrapped = false;
    bool m_struckOut = false;
    std::optional<QColor> m_ink;
};

} // namespace velto
