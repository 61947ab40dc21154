/*
 * Follows pictures from a drop, the picker or the clipboard into the capture's held images, and
 * checks the messages, errors and temporary files along the way. An action is launched with run,
 * and its result is looked at after idle, because reading a picture can go on after the call
 * returns. The room for pictures comes from the fetched status, so without one nothing is added.
 * The clipboard watch moves only as the tests advance the time.
 */
#include "capture_state_fixture.h"
#include "support/gui/scripted_picker.h"
#include "support/test_pictures.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Adding pictures by picker, drop and paste within the day's room, and the clipboard watch.
namespace velto {
namespace {

using CaptureAdding = test::CaptureStateTest;

TEST_F(CaptureAdding, DropsTakeOnlyPicturesAndOnlyAsManyAsTodayLeavesRoomFor)
{
    start();
    // Read from the status, so the test holds for whatever daily limit the backend gives. It must
    // be above one to leave room beside the picture held below.
    const int limit = vm().remaining();
    ASSERT_GT(limit, 1);

    // Nothing here writes these three files, so the refusal has to come from their names. README
    // covers a name with no suffix.
    run(capture().drop({files.filePath(u"notes.txt"_s), files.filePath(u"plan.pdf"_s), files.filePath(u"README"_s)}));
    EXPECT_EQ(toasts, QStringList{u"이미지 파일만 올릴 수 있어요"_s});
    EXPECT_FALSE(vm().busy);

    hold(1);
    // With a limit of 3, one picture is held and four more are offered, so two are taken. The
    // message names the full limit of 3, not the two places that were left. A.PNG covers a suffix
    // in capitals.
    run(capture().drop(QStringList{picture(u"A.PNG"_s)} + pictures(limit) + QStringList{files.filePath(u"x.txt"_s)}));
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), limit) << "the first pictures, up to the room";
    EXPECT_EQ(vm().slotsLeft(), 0);
    EXPECT_EQ(toasts.last(), u"한 번에 최대 %1장까지 올릴 수 있어요"_s.arg(limit));
    EXPECT_TRUE(vm().images.first().startsWith("\xFF\xD8\xFF")) << "held as JPEG";

    const qsizetype toastsBefore = toasts.size();
    run(capture().drop({picture(u"one-more.png"_s)}));
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), limit);
    EXPECT_EQ(toasts.size(), toastsBefore) << "no room: nothing, and no message";
}

// The consent promises that a picture's place and camera never leave with it.
TEST_F(CaptureAdding, HeldPicturesCarryNoMetadata)
{
    start();
    // A JPEG carrying a capture time and a GPS entry, the two things the held copy must not keep.
    const QByteArray tagged =
        test::withExif(test::encoded(test::quarters({40, 30}), "JPEG"),
                       test::exifBlock({{.tag = test::kDateTimeTag, .value = QByteArray("2025:05:05 10:00:00")},
                                        {.tag = test::kGpsInfoTag, .value = quint16(0)}}));
    const QString path = files.filePath(u"camera.jpg"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tagged);
    file.close();
    run(capture().drop({path}));
    ASSERT_TRUE(idle());
    ASSERT_EQ(vm().images.size(), 1);
    // Both texts stand unencoded in an Exif block, so searching the held bytes is enough to find
    // one that was copied along.
    EXPECT_FALSE(vm().images.first().contains("Exif"));
    EXPECT_FALSE(vm().images.first().contains("2025:05:05"));
}

TEST_F(CaptureAdding, ADropThatCannotBeReadSaysSoAndKeepsWhatCameBefore)
{
    start();
    const QString broken = files.filePath(u"broken.jpg"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // The broken file is second of three. The first picture stays held, reading stops at the
    // failure, and the third is not added, which leaves one.
    run(capture().drop({picture(u"fine.png"_s), broken, picture(u"later.png"_s)}));
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), 1);
    EXPECT_EQ(vm().error, u"사진을 불러오지 못했어요"_s);
}

TEST_F(CaptureAdding, WithoutAStatusThereIsNoRoomForAnything)
{
    startSignedOut();
    EXPECT_FALSE(vm().hasService);
    EXPECT_TRUE(vm().statusFailed);
    // The picker, the drop and the clipboard all have something to give, so the empty result comes
    // from the missing room and not from missing input.
    picker->next = pictures(2);
    run(capture().pick());
    run(capture().drop(pictures(2)));
    clipboard->bytes = test::encoded(test::quarters({20, 20}), "PNG");
    run(capture().paste());
    ASSERT_TRUE(idle());
    // Without room the picker is not even opened.
    EXPECT_EQ(picker->calls, 0);
    EXPECT_TRUE(vm().images.isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_TRUE(QDir(pasteFolder.path()).isEmpty());
}

TEST_F(CaptureAdding, PickingAddsThePickedPicturesAndAFailedPickerSaysSo)
{
    start();
    picker->next = pictures(2);
    run(capture().pick());
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), 2);
    EXPECT_EQ(vm().error, std::nullopt);

    picker->fails = true;
    run(capture().pick());
    ASSERT_TRUE(idle());
    // The failed pick leaves the two pictures from the first pick in place.
    EXPECT_EQ(vm().images.size(), 2);
    EXPECT_EQ(vm().error, u"사진을 불러오지 못했어요"_s);
}

TEST_F(CaptureAdding, PastingAddsTheClipboardsPictureAndNeverLeavesItsFileBehind)
{
    start();
    // The clipboard starts without a picture. That is answered with a toast, while bytes that
    // cannot be read, further down, set the error instead.
    run(capture().paste());
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts, QStringList{u"클립보드에 이미지가 없어요"_s});

    clipboard->bytes = test::encoded(test::quarters({40, 30}), "PNG");
    run(capture().paste());
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), 1);
    EXPECT_EQ(vm().error, std::nullopt);

    clipboard->bytes = QByteArray("no picture at all");
    run(capture().paste());
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), 1);
    EXPECT_EQ(vm().error, u"붙여넣은 이미지를 읽지 못했어요"_s);
    // Looked at after one paste that worked and one that failed, so the temporary file has to go
    // on both paths.
    EXPECT_TRUE(QDir(pasteFolder.path()).isEmpty());
}

TEST_F(CaptureAdding, APasteEndingAfterTheTabClosedRemovesItsFile)
{
    start();
    clipboard->bytes = test::encoded(test::quarters({40, 30}), "PNG");
    run(capture().paste());
    // Letting go of the watched state right after the paste was launched stands for closing the
    // tab in the middle of it.
    watching = {};
    test::settleEvents();
    // The wait is on the folder itself, as the capture state is no longer watched and need not be
    // there to say when the paste ended.
    EXPECT_TRUE(waitFor([&] { return QDir(pasteFolder.path()).isEmpty(); }));
}

TEST_F(CaptureAdding, TheClipboardIsWatchedEveryTwoSecondsInTheHomePhaseOnly)
{
    start();
    EXPECT_FALSE(vm().clipboardHasImage);
    clipboard->bytes = test::encoded(test::quarters({20, 20}), "PNG");
    // 1900 ms and then 100 ms make exactly one period of 2000 ms. The picture put on the clipboard
    // goes unnoticed until that check comes round.
    advance(1900ms);
    EXPECT_FALSE(vm().clipboardHasImage);
    advance(100ms);
    EXPECT_TRUE(vm().clipboardHasImage);

    consent();
    // The consent was given after the start, so the status has to be fetched again before the run.
    capture().retryStatus();
    hold(1);
    run(capture().analyse());
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    clipboard->bytes.reset();
    // Four seconds span two periods. The clipboard is empty by now, so a check made during the
    // review would have turned the answer to false.
    advance(4s);
    EXPECT_TRUE(vm().clipboardHasImage) << "the review keeps the last answer";
    // The reset returns to the home phase, where the watch goes on and one period is enough to
    // notice the empty clipboard.
    capture().reset();
    advance(2s);
    EXPECT_FALSE(vm().clipboardHasImage);
}

TEST_F(CaptureAdding, DropsAndPastesWaitForTheHomePhase)
{
    consent();
    start();
    hold(1);
    run(capture().analyse());
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    clipboard->bytes = test::encoded(test::quarters({20, 20}), "PNG");
    run(capture().drop({picture(u"late.png"_s)}));
    run(capture().paste());
    ASSERT_TRUE(idle());
    // Still the one picture held before the run: neither the drop nor the paste added to it.
    EXPECT_EQ(vm().images.size(), 1);
    picker->next = pictures(1);
    run(capture().pick());
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), 2) << "picking works in any phase";
}

} // namespace
} // namespace velto
