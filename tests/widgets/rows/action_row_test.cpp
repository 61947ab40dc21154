/*
 * Checks ActionRow in a shown window by three kinds of evidence: size hints and child geometry,
 * accessibility texts, and colours read from the rendered picture. Geometry is compared after a
 * resize and a round of events, since layouts may still be waiting for their turn. The colour
 * checks first sample a spot of bare ground in the row and judge against that or against the
 * theme.
 */
#include "widget_fixture.h"
#include "widgets/rows/action_row.h"
#include "widgets/text_view.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using ActionRows = test::WidgetTest;

TEST_F(ActionRows, ASubtitleMakesRoomUnderTheLabelAndIsReadOut)
{
    auto *row = show(new ActionRow(Icon::personAdd, u"친구 초대"_s, &AppColorScheme::onSurface));
    const int bare = row->sizeHint().height();
    EXPECT_EQ(bare, actionRowLooks::bare.height);
    EXPECT_EQ(row->findChildren<TextView *>().size(), 1) << "a row without a subtitle holds its label alone";

    row->setSubtitle(u"방이 가득 찼어요"_s);
    EXPECT_TRUE(row->subtitle()->isVisibleTo(row));
    EXPECT_EQ(row->accessibleDescription(), u"방이 가득 찼어요"_s);
    EXPECT_GE(row->sizeHint().height(), bare);
    // The row gets the height it now asks for, and the pending layout runs, before the positions
    // of label and subtitle are compared.
    row->resize(320, row->sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_GT(row->subtitle()->geometry().top(), row->label()->geometry().bottom());

    // The subtitle view outlives the clearing and is merely hidden, so subtitle() can still be
    // asked about it.
    row->setSubtitle(std::nullopt);
    EXPECT_FALSE(row->subtitle()->isVisibleTo(row));
    EXPECT_TRUE(row->accessibleDescription().isEmpty());
    EXPECT_EQ(row->text(), u"친구 초대"_s);
}

TEST_F(ActionRows, ACardRowStandsOnTheSurfaceAndABareOneOnWhatIsBehindIt)
{
    const AppTheme theme = darkTheme();
    const struct {
        const ActionRowLook *look;
        bool filled;
    } cases[] = {{&actionRowLooks::card, true}, {&actionRowLooks::bare, false}};
    for (const auto &c : cases) {
        auto *row = show(new ActionRow(Icon::block, u"차단하기"_s, &AppColorScheme::error, *c.look), theme);
        // Right of the label, where the row draws nothing but its ground.
        const QColor ground = colorAt(row, QPointF(row->width() - 4, row->height() / 2.0));
        // One comparison covers both looks: the card's ground must equal the surface colour, and
        // the bare row's must differ from it.
        EXPECT_EQ(ground == theme.colorScheme.surface, c.filled) << c.filled;
        EXPECT_EQ(row->height(), c.look->height);
        delete row;
    }
}

TEST_F(ActionRows, ADisabledActionFadesItsLabelWithItsIcon)
{
    const AppTheme theme = lightTheme();
    auto *row = show(new ActionRow(Icon::logout, u"나가기"_s, &AppColorScheme::error), theme);
    m_window->resize(320, row->height());
    row->resize(320, row->height());
    QCoreApplication::processEvents();
    const QColor ground = colorAt(row, QPointF(row->width() - 2, row->height() / 2.0));
    // How far from the ground the strongest ink of the icon and of the label stands.
    const auto strongest = [&](const QRect &box) {
        // Takes a new picture on each call, so the same box can be measured before and after the
        // row is disabled.
        const QImage image = picture();
        int farthest = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                farthest = qMax(
                    farthest, test::colorDistance(image.pixelColor(row->mapTo(m_window.get(), QPoint(x, y))), ground));
        return farthest;
    };
    // The icon's box is everything left of the label, over the full height of the row.
    const QRect icon(0, 0, row->label()->geometry().left(), row->height());
    const QRect label = row->label()->geometry();
    const int iconInk = strongest(icon);
    const int labelInk = strongest(label);
    row->setEnabled(false);
    // An ink distance of 200 while enabled, for example, has to fall below 120.
    EXPECT_LT(strongest(icon), iconInk * 0.6);
    EXPECT_LT(strongest(label), labelInk * 0.6);
    row->setEnabled(true);
    EXPECT_EQ(strongest(label), labelInk);
}

} // namespace
} // namespace velto
