/*
 * Opens the chat look settings over a recorder in place of the stored preferences and checks what
 * swatches, typed codes and picked pictures do to the look. A change goes from the page to the
 * provider and on to the recorder, so style() tells what is in effect and m_prefs what was handed
 * over for saving. One test leaves the recorder out and runs on the program's own store, to see
 * which picture files remain when writing fails.
 */
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_style_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/calendar/themes/theme_swatches.h"
#include "screens/settings/chat_settings_body.h"
#include "settings_fixture.h"
#include "support/gui/scripted_picker.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "widgets/text_view.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {
namespace {

// Keeps what it was asked to save.
class ChatStyleRecorder final : public ChatStylePrefs
{
public:
    // Loads the plain default, so a test over the recorder starts with no colour and no picture
    // chosen.
    [[nodiscard]] QCoro::Task<ChatStyle> load() override { co_return ChatStyle{}; }
    // Keeps the second look and ignores the first. It reports success, so the failure paths of
    // saving need the real store.
    [[nodiscard]] QCoro::Task<bool> save(ChatStyle, ChatStyle style) override
    {
        saved.append(style);
        co_return true;
    }
    QList<ChatStyle> saved;
};

class ChatSettings : public test::PictureSettingsTest
{
protected:
    void SetUp() override { writePicture(u"room.jpg"_s, {320, 240}); }

    ChatSettingsBody *openPage()
    {
        // The fixture keeps its own pointer to the recorder, so a test can count the saves while
        // the page is using it.
        return openBody<ChatSettingsBody>(
            {state::overrideValue(chatStylePrefsProvider, std::shared_ptr<ChatStylePrefs>(m_prefs))});
    }

    [[nodiscard]] ChatStyle style() const { return container().read(chatStyleProvider); }
    // A swatch that is missing counts as not chosen, so a false result does not prove that it is
    // on the page.
    [[nodiscard]] bool chosen(const QString &key) const
    {
        const auto *swatch = find<QAbstractButton>(key);
        return swatch != nullptr && swatch->isChecked();
    }
    void type(const QString &key, const QString &text)
    {
        auto *field = find<QLineEdit>(key);
        ASSERT_NE(field, nullptr);
        field->clear();
        // The edit signal goes out after every character, so the page also meets the unfinished
        // codes: 4, 4f, 4f7 and so on. It carries the text as the field holds it, not the text
        // passed in.
        for (const QChar character : text) {
            field->insert(character);
            Q_EMIT field->textEdited(field->text());
        }
        settle();
    }
    std::shared_ptr<ChatStyleRecorder> m_prefs = std::make_shared<ChatStyleRecorder>();
};

TEST_F(ChatSettings, StartsOnTheBackgroundWithTheDefaultChosenAndNoBackButtonOnAFirstPage)
{
    const ChatSettingsBody *page = openPage();
    EXPECT_EQ(page->target(), ChatSettingsBody::Target::background);
    EXPECT_TRUE(chosen(u"chat-bg-default"_s));
    EXPECT_TRUE(has(u"chat-bg-ffffffff"_s));
    EXPECT_TRUE(has(u"chat-bg-photo-pick"_s));
    EXPECT_TRUE(has(u"chat-bg-wheel"_s));
    EXPECT_EQ(find<QLineEdit>(u"chat-bg-hex"_s)->text(), QString()) << "nothing fills the field at first";
    EXPECT_FALSE(has(u"chat-back"_s));
    EXPECT_TRUE(has(u"chat-ink-hint"_s));
}

TEST_F(ChatSettings, ALightColourForMyBubblesSaysTheInkTurnedDarkForThreeSeconds)
{
    openPage();
    tap(u"chat-tab-mine"_s);
    tap(u"chat-mine-ff4f7a9c"_s);
    // The swatch's key ends in the colour with its alpha first: ff4f7a9c is 0xFF4F7A9C. The code
    // field leaves the alpha out.
    EXPECT_EQ(style().mine, 0xFF4F7A9Cu);
    EXPECT_FALSE(has(u"chat-ink-notice"_s)) << "every preset keeps white text";
    EXPECT_EQ(find<QLineEdit>(u"chat-mine-hex"_s)->text(), u"4F7A9C"_s);

    // Typed in small letters, shown in capitals, and made opaque: fff8e0 becomes 0xFFFFF8E0, hence
    // the extra swatch's key with five f's in front.
    type(u"chat-mine-hex"_s, u"fff8e0"_s);
    EXPECT_EQ(style().mine, 0xFFFFF8E0u);
    EXPECT_EQ(find<QLineEdit>(u"chat-mine-hex"_s)->text(), u"FFF8E0"_s);
    EXPECT_TRUE(has(u"chat-mine-applied"_s));
    ASSERT_TRUE(has(u"chat-ink-notice"_s));
    EXPECT_TRUE(chosen(u"chat-mine-fffff8e0"_s)) << "an extra swatch for a colour of no preset";
    // Checks both sides of the limit: still there at 2.9 seconds, gone at 3.0, with the usual hint
    // back in its place.
    advance(2900ms);
    EXPECT_TRUE(has(u"chat-ink-notice"_s));
    advance(100ms);
    EXPECT_FALSE(has(u"chat-ink-notice"_s));
    EXPECT_TRUE(has(u"chat-ink-hint"_s));
}

TEST_F(ChatSettings, ADarkColourForTheirBubblesSaysTheInkTurnedLightAndSelectingATabClearsIt)
{
    openPage();
    tap(u"chat-tab-theirs"_s);
    // A light colour keeps the dark ink, so nothing is announced; the dark one after it turns the
    // ink.
    tap(u"chat-theirs-fff3ece2"_s);
    EXPECT_FALSE(has(u"chat-ink-notice"_s));
    tap(u"chat-theirs-ff3a3a3a"_s);
    ASSERT_TRUE(has(u"chat-ink-notice"_s));
    EXPECT_EQ(find(u"chat-ink-notice"_s)->findChildren<TextView *>().last()->text(),
              u"어두운 색이라 글씨를 밝게 바꿨어요"_s);
    // No time is advanced here, so it is the change of tab that takes the notice away and not its
    // three seconds.
    tap(u"chat-tab-mine"_s);
    EXPECT_FALSE(has(u"chat-ink-notice"_s));
}

TEST_F(ChatSettings, ACodeAppliesOnlyAtSixValidCharacters)
{
    openPage();
    tap(u"chat-tab-mine"_s);
    // Four characters are a valid start but no colour: the look keeps no value for my bubbles, and
    // the hint stays up.
    type(u"chat-mine-hex"_s, u"4f7a"_s);
    EXPECT_EQ(style().mine, std::nullopt);
    EXPECT_TRUE(has(u"chat-mine-hex-hint"_s));
    EXPECT_FALSE(has(u"chat-mine-applied"_s));
    type(u"chat-mine-hex"_s, u"4f7a9c"_s);
    EXPECT_EQ(style().mine, 0xFF4F7A9Cu);
    EXPECT_TRUE(chosen(u"chat-mine-ff4f7a9c"_s));
    EXPECT_TRUE(has(u"chat-mine-applied"_s));
    EXPECT_FALSE(has(u"chat-mine-hex-hint"_s));
    const qsizetype saves = m_prefs->saved.size();
    // The field is cleared and filled again, yet the unfinished codes apply nothing and the sixth
    // character gives the colour already stored, so the count of saves stands still.
    type(u"chat-mine-hex"_s, u"4F7A9C"_s);
    EXPECT_EQ(m_prefs->saved.size(), saves) << "the stored colour again stores nothing";
    auto *field = find<QLineEdit>(u"chat-mine-hex"_s);
    EXPECT_EQ(field->maxLength(), 6);
    EXPECT_NE(field->validator(), nullptr);
}

TEST_F(ChatSettings, APictureAndABackgroundColourReplaceEachOtherAndResetRemovesTheFile)
{
    openPage();
    tap(u"chat-bg-fffbf6ee"_s);
    EXPECT_EQ(style().background, 0xFFFBF6EEu);
    m_picker->next = {m_picture};
    tap(u"chat-bg-photo-pick"_s);
    ASSERT_TRUE(settleUntil([&] { return style().backgroundImage.has_value(); }));
    settle();
    const QString first = *style().backgroundImage;
    EXPECT_TRUE(first.startsWith(u"chat_bg_"_s));
    EXPECT_EQ(style().background, std::nullopt);
    // The field follows the background colour, so it empties when a picture takes the colour's
    // place.
    EXPECT_EQ(find<QLineEdit>(u"chat-bg-hex"_s)->text(), QString());
    EXPECT_TRUE(chosen(u"chat-bg-photo-pick"_s));
    EXPECT_FALSE(chosen(u"chat-bg-default"_s));
    EXPECT_TRUE(has(u"chat-bg-photo-remove"_s));

    // The other direction: a colour drops the picture from the look, and its file is deleted a
    // little later.
    tap(u"chat-bg-ff1c2530"_s);
    EXPECT_EQ(style().backgroundImage, std::nullopt);
    EXPECT_TRUE(settleUntil([&] { return !inFolder(first); }));

    m_picker->next = {m_picture};
    tap(u"chat-bg-photo-pick"_s);
    ASSERT_TRUE(settleUntil([&] { return style().backgroundImage.has_value(); }));
    const QString second = *style().backgroundImage;
    tap(u"chat-reset"_s);
    ASSERT_TRUE(has(u"chat-reset-dialog"_s));
    // Cancelling must leave the picture alone; the reset happens only after the dialog is
    // confirmed.
    tap(u"chat-reset-cancel"_s);
    EXPECT_EQ(style().backgroundImage, second);
    tap(u"chat-reset"_s);
    tap(u"chat-reset-ok"_s);
    EXPECT_EQ(style(), ChatStyle{});
    EXPECT_TRUE(settleUntil([&] { return !inFolder(second); }));
    EXPECT_TRUE(chosen(u"chat-bg-default"_s));
}

// Over the program's own store, whose file is then replaced by a folder: every write of it fails.
TEST_F(ChatSettings, APictureWhoseLookIsNotStoredGoesAndTheOldOneStays)
{
    // Opened without the override, so saves go to the preference file that is made to fail below.
    openBody<ChatSettingsBody>();
    const auto pictures = [&] { return QDir(photoFolder()).entryList({u"chat_bg_*"_s}, QDir::Files | QDir::Hidden); };
    m_picker->next = {m_picture};
    tap(u"chat-bg-photo-pick"_s);
    ASSERT_TRUE(settleUntil([&] { return style().backgroundImage.has_value(); }));
    settle();
    const QString first = *style().backgroundImage;

    const QString preferences = m_data.filePath(u"preferences.json"_s);
    // The first look is written in the background: it is on disk before the disk is made to fail.
    ASSERT_TRUE(settleUntil([&] {
        QFile stored(preferences);
        return stored.open(QIODevice::ReadOnly) && stored.readAll().contains(first.toUtf8());
    }));
    ASSERT_TRUE(QFile::remove(preferences));
    ASSERT_TRUE(QDir().mkpath(preferences));
    m_picker->next = {m_picture};
    tap(u"chat-bg-photo-pick"_s);
    // The look is not expected to change, so the message is the sign that the attempt is over.
    ASSERT_TRUE(settleUntil([&] { return !messageText().isEmpty(); }));
    EXPECT_EQ(messageText(), u"사진을 불러오지 못했어요."_s);
    EXPECT_EQ(style().backgroundImage, first) << "the page shows what is stored";
    EXPECT_TRUE(settleUntil([&] { return pictures() == QStringList{first}; }))
        << "the old file stays and the new one goes";

    // A colour in its place is in effect, but the stored look still names the picture.
    tap(u"chat-bg-ff1c2530"_s);
    settle();
    // Unlike the failed picture, the colour stays in effect for this run. The file must stay too,
    // because the next start reads the old look, which names it.
    EXPECT_EQ(style().background, 0xFF1C2530u);
    EXPECT_EQ(messageText(), u"설정을 저장하지 못했어요. 다시 켜면 이전 설정으로 돌아가요"_s);
    EXPECT_TRUE(inFolder(first));
}

TEST_F(ChatSettings, AFailedPictureSaysSoAndChangesNothing)
{
    openPage();
    m_picker->fails = true;
    tap(u"chat-bg-photo-pick"_s);
    EXPECT_EQ(messageText(), u"사진을 불러오지 못했어요."_s);
    EXPECT_EQ(style(), ChatStyle{});
}

} // namespace
} // namespace velto
