#include "providers/look/calendar_background_providers.h"
#include "screens/settings/calendar_background_settings_body.h"
#include "screens/settings/mini_month.h"
#include "settings_fixture.h"
#include "support/calendar_picture.h"
#include "support/gui/label_contrast.h"
#include "support/gui/palette_look.h"
#include "support/gui/render_look.h"
#include "theme/photo_theme.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/paint/color_math.h"
#include "widgets/photo/calendar_photo_layer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The sample month of the background settings' preview reads over the picture it previews, whatever
// the picture and however far it is darkened, in every palette and look.
namespace velto {
namespace {

// The palettes' looks over a white and a black picture, at 35 % and at no dim, narrow and wide, into
// the renders folder: "calendar-picture-contrast-preview-<palette>-<white|black>-<35|0>-<size>-<look>.png".
class PreviewPictureContrast : public test::PictureSettingsTest, public ::testing::WithParamInterface<test::PaletteLook>
{
protected:
    // The sample month's labels where the window shows them: the title, the weekdays' names and a
    // few days' numbers, one of them over its ring; and the rings' tracks, arcs and badges.
    [[nodiscard]] QList<test::ShownLabel> labels(const MiniMonth &month, const AppTheme &theme) const
    {
        const AppTheme photo = onPhotoTheme(theme);
        const QColor ink = photo.colorScheme.onSurface;
        const auto inWindow = [&](const QWidget &widget, const QRectF &box) {
            return QRect(widget.mapTo(m_window.get(), box.topLeft().toPoint()), box.size().toSize());
        };
        QList<test::ShownLabel> shown{{u"the title"_s, inWindow(month, month.titleBox()), ink}};
        for (int column = 0; column < 7; ++column)
            shown.append({u"weekday %1"_s.arg(column), inWindow(month, month.weekdayBox(column)), ink});
        // A Thursday, a Sunday and a day with a ring behind it.
        for (const int day : {1, 4, 5})
            shown.append({u"day %1"_s.arg(day), inWindow(month, month.dayBox(day)), ink});
        // A ring part of the way round at its top, where its arc starts, and a full one's badge,
        // ringed in the page's colour.
        const auto *ring = month.findChild<ProgressRing *>(u"mini-month-ring-5"_s);
        const auto *full = month.findChild<ProgressRing *>(u"mini-month-ring-2"_s);
        const auto *badge = full != nullptr ? full->findChild<QWidget *>(u"ring-badge"_s) : nullptr;
        if (ring == nullptr || badge == nullptr) {
            ADD_FAILURE() << "no rings";
            return shown;
        }
        const QRect ringTop = test::topEdgeOf(inWindow(*ring, ring->ringBox()));
        shown += {{u"a ring's track"_s, ringTop, alphaBlend(photo.velto.ringTrack, Qt::black), true},
                  {u"a ring's arc"_s, ringTop, photo.velto.markGold, true},
                  {u"a full ring's badge"_s, test::topEdgeOf(inWindow(*badge, badge->rect())), photo.scaffoldBackground,
                   true}};
        return shown;
    }
};

TEST_P(PreviewPictureContrast, TheSampleMonthAndItsRingsReadOverAWhiteAndABlackPictureAtAnyDim)
{
    const test::PaletteLook palette = GetParam();
    const AppTheme theme = palette.theme();
    openBody<CalendarBackgroundSettingsBody>();
    int stored = 0;
    for (const test::PlainPicture &picture : test::kWhiteAndBlack) {
        for (const double dim : test::kDefaultDimAndNone) {
            test::storeCalendarPicture(container(), picture.image(), u"cal_bg_%1.jpg"_s.arg(stored++), dim);
            settle();
            for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
                const QString name =
                    u"calendar-picture-contrast-preview-%1-%2"_s.arg(palette.choice.name(), picture.nameAt(dim)) +
                    test::RenderLook{size, palette.dark}.suffix();
                SCOPED_TRACE(name.toStdString());
                show(new CalendarBackgroundSettingsBody(container()), size, theme);
                ASSERT_TRUE(settleUntil([&] {
                    const auto *layer = has(u"cal-bg-preview"_s)
                                            ? find(u"cal-bg-preview"_s)->findChild<CalendarPhotoLayer *>()
                                            : nullptr;
                    return layer != nullptr && !layer->picture().isNull() && !layer->isLoading();
                }));
                const QImage shown = render(name);
                const auto *month = m_window->findChild<MiniMonth *>();
                ASSERT_NE(month, nullptr);
                for (const test::ShownLabel &label : labels(*month, theme))
                    EXPECT_GE(label.contrastIn(shown), label.needed()) << label.name.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPalette, PreviewPictureContrast, test::everyPaletteLook(), test::paletteLookName);

} // namespace
} // namespace velto
