#include "providers/look/calendar_background_providers.h"
#include "screens/settings/calendar_background_settings_body.h"
#include "screens/settings/mini_month.h"
#include "settings_fixture.h"
#include "support/calendar_picture.h"
#include "support/gui/label_contrast.h"
#include "support/gui/palette_look.h"
#include "support/gui/render_look.h"
#include "theme/photo_theme.h"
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
    // The sample month's labels, by name, where the window shows them: the title, the weekdays'
    // names and a few days' numbers, one of them over its ring.
    [[nodiscard]] QList<std::pair<QString, QRect>> labels(const MiniMonth &month) const
    {
        const auto inWindow = [&](const QRectF &box) {
            return QRect(month.mapTo(m_window.get(), box.topLeft().toPoint()), box.size().toSize());
        };
        QList<std::pair<QString, QRect>> shown{{u"the title"_s, inWindow(month.titleBox())}};
        for (int column = 0; column < 7; ++column)
            shown.append({u"weekday %1"_s.arg(column), inWindow(month.weekdayBox(column))});
        // A Thursday, a Sunday and a day with a ring behind it.
        for (const int day : {1, 4, 5})
            shown.append({u"day %1"_s.arg(day), inWindow(month.dayBox(day))});
        return shown;
    }
};

TEST_P(PreviewPictureContrast, TheSampleMonthReadsOverAWhiteAndABlackPictureAtAnyDim)
{
    const test::PaletteLook palette = GetParam();
    const AppTheme theme = palette.theme();
    const QColor ink = onPhotoTheme(theme).colorScheme.onSurface;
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
                for (const auto &[label, box] : labels(*month))
                    EXPECT_GE(test::labelContrast(shown, box, ink), test::kReadableText) << label.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPalette, PreviewPictureContrast, test::everyPaletteLook(), test::paletteLookName);

} // namespace
} // namespace velto
