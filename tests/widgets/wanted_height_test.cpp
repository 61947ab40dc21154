/*
 * Checks the height that widgets and layouts ask for at a given width, comparing it with Qt's own
 * heightForWidth() and sizeHint() and not with pixel counts, which would depend on the font.
 */
#include "widgets/wanted_height.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A label that wraps grows taller as it narrows; one that does not asks for its hint at any width.
TEST(WantedHeight, FollowsTheWidthOnlyWhereTheHeightDependsOnIt)
{
    QLabel wrapped(u"한 줄에 다 들어가지 않는 꽤 긴 문장이 여기 있어요, 좁으면 여러 줄이 돼요"_s);
    wrapped.setWordWrap(true);
    EXPECT_GT(wantedHeight(&wrapped, 80), wantedHeight(&wrapped, 800));
    EXPECT_EQ(wantedHeight(&wrapped, 80), wrapped.heightForWidth(80));

    const QLabel line(u"한 줄"_s);
    // Keeps the two comparisons below from passing on an empty hint.
    EXPECT_GT(line.sizeHint().height(), 0);
    EXPECT_EQ(wantedHeight(&line, 10), line.sizeHint().height());
    EXPECT_EQ(wantedHeight(&line, 800), line.sizeHint().height());
}

TEST(WantedHeight, TheTotalOfALayoutCountsItsWidgetsMargins)
{
    QWidget provider;
    // The sides are 0, so the column is still measured at the full 80 and the totals differ just
    // by 7 + 5 = 12.
    provider.setContentsMargins(0, 7, 0, 5);
    auto *column = new QVBoxLayout(&provider);
    column->setContentsMargins(0, 0, 0, 0);
    auto *wrapped = new QLabel(u"한 줄에 다 들어가지 않는 꽤 긴 문장이 여기 있어요, 좁으면 여러 줄이 돼요"_s);
    wrapped->setWordWrap(true);
    column->addWidget(wrapped);
    EXPECT_EQ(wantedHeight(column, 80), column->heightForWidth(80));
    EXPECT_EQ(wantedTotalHeight(column, 80), wantedHeight(column, 80) + 12);
}

} // namespace
} // namespace velto
