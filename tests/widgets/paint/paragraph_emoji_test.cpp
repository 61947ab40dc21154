#include "support/emoji_texts.h"
#include "theme/app_text_style.h"
#include "theme/emoji_font.h"
#include "theme/emoji_sequences.h"
#include "widgets/paint/paragraph.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

namespace emojiTexts = test::emojiTexts;

[[nodiscard]] QFont titleFont()
{
    return AppTextStyle{.family = u"GowunBatang"_s, .size = 24}.toFont();
}

// What `paint` draws in black on white.
[[nodiscard]] QImage painted(const std::function<void(QPainter &)> &paint)
{
    QImage picture(240, 60, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    paint(painter);
    return picture;
}

// A title on one line and a message on many draw each emoji as the emoji font draws it alone, on
// the same baseline and as wide: one picture, where Qt's fallback, which picks a font for each
// character, took a keycap, a joined pair and a skin tone apart over several fonts.
TEST(ParagraphEmoji, DrawsEachEmojiWholeInTheEmojiFont)
{
    const EmojiFont &emoji = appEmojiFont();
    ASSERT_FALSE(emoji.family().isEmpty()) << "the bundled font stands in where the desktop has no colour one";
    const QFont font = titleFont();
    const double baseline = QFontMetricsF(font).ascent();
    for (const int maxLines : {1, 0}) {
        for (const QString &sequence : emojiTexts::sequences) {
            SCOPED_TRACE(sequence.toStdString() + (maxLines == 1 ? " on one line" : " wrapped"));
            Paragraph paragraph(sequence, font, std::nullopt, maxLines);
            const QSizeF size = paragraph.layout(200);
            QTextLayout alone(sequence, emoji.fontFor(font));
            alone.beginLayout();
            const QTextLine line = alone.createLine();
            alone.endLayout();
            EXPECT_DOUBLE_EQ(size.width(), line.naturalTextWidth());
            const QImage drawn = painted([&](QPainter &painter) { paragraph.draw(painter, QPointF(0, 0), Qt::black); });
            const QImage whole =
                painted([&](QPainter &painter) { alone.draw(&painter, QPointF(0, baseline - line.ascent())); });
            EXPECT_TRUE(drawn == whole) << "drawn otherwise than the emoji font draws it alone";
        }
    }
}

// A title of emoji too long for its width is cut between two of them, never inside one, and the
// rest with its ellipsis fits.
TEST(ParagraphEmoji, CutsATitleBetweenTwoEmoji)
{
    const QString title = u"모임 "_s + emojiTexts::sequences.join(QString()).repeated(4);
    QList<qsizetype> between;
    for (const EmojiSequence &sequence : emojiSequences(title))
        between.append(sequence.start);
    for (const double width : {70.0, 95.0, 130.0, 170.0}) {
        SCOPED_TRACE(width);
        Paragraph paragraph(title, titleFont(), std::nullopt, 1);
        paragraph.layout(width);
        ASSERT_TRUE(paragraph.isCut());
        const QString shown = paragraph.lines().front();
        ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(title.startsWith(kept));
        EXPECT_TRUE(kept.size() < between.front() || between.contains(kept.size())) << kept.toStdString();
        EXPECT_LE(paragraph.size().width(), width);
    }
}

} // namespace
} // namespace velto
