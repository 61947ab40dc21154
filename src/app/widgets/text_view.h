#pragma once

#include "theme/text_look.h"
#include "widgets/paint/paragraph.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace velto {

// A text drawn in the theme in force, so that a new look or font reaches it at once. Lines break
// only where the text has line breaks, or also between words when it wraps; an elided text takes
// one line and cuts with an ellipsis, a text of at most so many lines cuts its last one the same
// way. A text that is cut shows the whole of it as its tooltip. Neither an elided nor a wrapped
// text asks for more width than it is given.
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
    // Extra room between letters, in pixels, as a code shown for reading out has.
    void setLetterSpacing(double pixels);
    void setAlignment(Qt::Alignment alignment);
    void setElided(bool elided);
    // Breaks lines between words (inside a word too long for a line too) to fit its width, its
    // height following.
    void setWrapped(bool wrapped);
    // Wraps in at most `lines` lines, the last ending in an ellipsis when the text goes on.
    void setMaximumLines(int lines);
    // Line height of wrapped text as a multiple of the font size, in place of the font's own.
    void setLineHeight(double multiple);
    // Shows the whole text, while it is cut, as the tooltip of `owner` rather than its own: the
    // control the text stands in (a card, a row) takes the pointer and the keyboard's focus, so the
    // tip shows wherever on it the pointer rests and when Tab comes to it.
    void setToolTipOwner(QWidget *owner);
    // Whether some of the text is left out at the width the view has.
    [[nodiscard]] bool isCut() const;
    // The lines shown at a width.
    [[nodiscard]] QStringList linesAt(int width) const;
    // The font the text is drawn in now.
    [[nodiscard]] QFont textFont() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return m_wrapped; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool isParagraph() const { return m_elided || m_wrapped; }
    [[nodiscard]] Paragraph paragraph() const;
    // The paragraph broken at `width`. Breaking is the costly part of drawing a text, and a paint,
    // the height for the view's width and the cut check all ask for the same one, so the last is
    // kept until the text, its font or the width changes.
    [[nodiscard]] const Paragraph &laidOut(int width) const;
    // A new text, look or width: a new size and, when cut now, the whole text as the tooltip.
    void changed();
    void showWholeTextWhenCut();

    QString m_text;
    TextLook m_look;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_elided = false;
    bool m_wrapped = false;
    int m_maxLines = 0;
    std::optional<double> m_lineHeight;
    bool m_struckOut = false;
    double m_letterSpacing = 0;
    std::optional<QColor> m_ink;
    QPointer<QWidget> m_toolTipOwner;
    mutable std::optional<Paragraph> m_laidOut;
    mutable int m_laidOutWidth = 0;
    // The text's own size, without the margins, and what it was measured from: layouts ask again
    // and again, and most views keep their text.
    struct MeasuredText {
        Paragraph inputs;
        bool paragraph;
        Qt::Alignment alignment;
        QSize size;
    };
    mutable std::optional<MeasuredText> m_measured;
};

} // namespace velto
