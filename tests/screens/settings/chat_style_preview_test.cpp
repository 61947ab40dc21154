/*
 * Changes the background of the sample conversation while it is on screen and reads the colour
 * from a rendered picture: with motion it passes through colours in between, under reduced motion
 * it jumps.
 */
#include "screens/settings/chat_style_preview.h"
#include "support/gui/animation_clock.h"
#include "support/gui/screen_fixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace velto {
namespace {

// The sample conversation's backdrop when its look changes on screen.
class ChatPreviewGlide : public test::ScreenTest
{
protected:
    ChatStylePreview *showPreview()
    {
        auto *preview = new ChatStylePreview;
        // Set before the preview is shown, so the first colour is no change and does not glide.
        preview->setStyle(ChatStyle{.background = kFrom}, std::nullopt);
        return show(preview, {400, 300});
    }

    // The backdrop in the card's top right corner, clear of the texts.
    [[nodiscard]] QColor backdrop()
    {
        const QWidget *preview = find(QStringLiteral("chat-preview"));
        return colorAt(render(QStringLiteral("chat-preview-glide")), QStringLiteral("chat-preview"),
                       {preview->width() - 24, 24});
    }

    static constexpr quint32 kFrom = 0xFFFFFFFF;
    static constexpr quint32 kTo = 0xFF1C2530;
};

TEST_F(ChatPreviewGlide, ANewBackgroundGlidesInAQuarterSecond)
{
    ChatStylePreview *preview = showPreview();
    EXPECT_EQ(backdrop().rgba(), kFrom) << "what the page opens with is there at once";
    // The fixture starts with reduced motion, which the next test relies on, so it is switched off
    // here.
    setReducedMotion(false);
    test::AnimationClock clock;
    preview->setStyle(ChatStyle{.background = kTo}, std::nullopt);
    // Half of the 250 ms, where neither end colour may show. The 150 ms after it make 275, just
    // past the end.
    clock.advance(125ms);
    const QColor midway = backdrop();
    EXPECT_NE(midway.rgba(), kFrom);
    EXPECT_NE(midway.rgba(), kTo);
    clock.advance(150ms);
    EXPECT_EQ(backdrop().rgba(), kTo);
}

TEST_F(ChatPreviewGlide, UnderReducedMotionTheChangeIsThereAtOnce)
{
    ChatStylePreview *preview = showPreview();
    preview->setStyle(ChatStyle{.background = kTo}, std::nullopt);
    EXPECT_EQ(backdrop().rgba(), kTo);
}

} // namespace
} // namespace velto
