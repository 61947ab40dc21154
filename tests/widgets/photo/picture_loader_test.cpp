#include "photo_files.h"
#include "support/settle.h"
#include "support/test_pictures.h"
#include "widgets/photo/picture_loader.h"

#include <QDir>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(PictureDecode, AtTheWidthShownOrCoveringTheArea)
{
    test::PhotoFolder folder;
    const QString name = folder.write({1200, 900}, Qt::red);
    const QString path = QDir(folder.path()).filePath(name);
    EXPECT_EQ(PictureLoader::decode({.path = path, .width = 120}).size(), QSize(120, 90));
    EXPECT_EQ(PictureLoader::decode({.path = path, .width = 4000}).size(), QSize(1200, 900));
    // Covering 300 × 300 takes a height of 300; a zoom of 2 twice that.
    EXPECT_EQ(PictureLoader::decode({.path = path, .cover = {300, 300}}).size(), QSize(400, 300));
    EXPECT_EQ(PictureLoader::decode({.path = path, .cover = {300, 300}, .zoom = 2}).size(), QSize(800, 600));
    EXPECT_TRUE(PictureLoader::decode({.path = path + u"-gone"_s, .width = 120}).isNull());
}

// What the photo folder holds was written by the program or downloaded: it is read by its content,
// and only as a raster picture. A drawing, which could pull in other files, is never decoded.
TEST(PictureDecode, OnlyRasterPicturesByTheirContentWhateverTheirName)
{
    test::PhotoFolder folder;
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    struct Case {
        const char *what;
        QByteArray bytes;
        // None: not decoded.
        QSize decoded;
    };
    const Case cases[] = {
        {"a JPEG", test::encoded(red, "jpeg"), {100, 50}},
        {"a PNG under a photo's name", test::encoded(red, "png"), {100, 50}},
        {"a BMP, which its reader gives whole", test::encoded(red, "bmp"), {100, 50}},
        {"an SVG under a photo's name", test::kRedSvg, {}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        const QString path = QDir(folder.path()).filePath(folder.writeBytes(each.bytes));
        const QImage image = PictureLoader::decode({.path = path, .width = 100});
        ASSERT_EQ(image.isNull(), each.decoded.isEmpty());
        if (!image.isNull()) {
            EXPECT_EQ(image.size(), each.decoded);
            EXPECT_GT(qRed(image.pixel(50, 25)), 200);
        }
    }
}

TEST(PictureDecode, BlursAtTheSigmaOfTheShownSize)
{
    test::PhotoFolder folder;
    const QString path = QDir(folder.path()).filePath(folder.write({400, 200}, Qt::black, Qt::white));
    const QImage sharp = PictureLoader::decode({.path = path, .cover = {400, 200}});
    const QImage blurred = PictureLoader::decode({.path = path, .cover = {400, 200}, .blurSigma = 8});
    // Across the middle the sharp edge is spread over a few sigma.
    EXPECT_LT(qGray(sharp.pixel(195, 100)), 20);
    EXPECT_GT(qGray(blurred.pixel(195, 100)), 40);
    EXPECT_LT(qGray(blurred.pixel(205, 100)), 215);
    EXPECT_LT(qGray(blurred.pixel(150, 100)), 10) << "far from the edge the colour stays";
    EXPECT_LT(qGray(blurred.pixel(0, 100)), 10) << "the edge of the picture is clamped, not faded";
    // Shown at twice the decoded size, the blur in the picture is half as wide.
    const QImage half = PictureLoader::decode({.path = path, .cover = {800, 400}, .blurSigma = 8});
    EXPECT_EQ(half.size(), QSize(400, 200));
    EXPECT_LT(qGray(half.pixel(195, 100)), qGray(blurred.pixel(195, 100)));
}

TEST(PictureLoader, DecodesOffTheUiThreadAndKeepsTheResult)
{
    test::PhotoFolder folder;
    const QString path = QDir(folder.path()).filePath(folder.write({600, 600}, Qt::blue));
    PictureLoader loader;
    const PictureRequest request{.path = path, .width = 60};
    EXPECT_EQ(loader.cached(request), std::nullopt);
    QObject receiver;
    QList<QImage> delivered;
    loader.load(request, &receiver, [&](const QImage &image) {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        delivered.append(image);
    });
    loader.load(request, &receiver, [&](const QImage &image) { delivered.append(image); });
    ASSERT_TRUE(test::settleUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered[0].size(), QSize(60, 60));
    EXPECT_EQ(delivered[1].cacheKey(), delivered[0].cacheKey()) << "one decode for both";
    ASSERT_TRUE(loader.cached(request));
    EXPECT_EQ(loader.cached(request)->size(), QSize(60, 60));
    EXPECT_EQ(loader.cached({.path = path, .version = 1, .width = 60}), std::nullopt) << "a new version is new";
    loader.clear();
    EXPECT_EQ(loader.cached(request), std::nullopt);
}

TEST(PictureLoader, DeliversNothingToAReceiverThatIsGone)
{
    test::PhotoFolder folder;
    const QString path = QDir(folder.path()).filePath(folder.write({300, 300}, Qt::green));
    PictureLoader loader;
    int calls = 0;
    {
        QObject receiver;
        loader.load({.path = path, .width = 30}, &receiver, [&](const QImage &) { ++calls; });
    }
    ASSERT_TRUE(test::settleUntil([&] { return loader.cached({.path = path, .width = 30}).has_value(); }));
    test::settleEvents();
    EXPECT_EQ(calls, 0);
}

// A layer resized step by step asks for a picture at every size on the way: only the last one
// is still wanted, and decoding the others first would keep a picture asked for later (by the
// layer made anew as the window crosses into the other layout) waiting behind them.
TEST(PictureLoader, ARequestTheReceiverReplacedBeforeItsDecodeStartedIsNeverDecoded)
{
    test::PhotoFolder folder;
    const QString path = QDir(folder.path()).filePath(folder.write({1600, 1200}, Qt::blue, Qt::white));
    PictureLoader loader;
    // Every decoder busy until all requests are in, as when a resize outpaces them.
    QSemaphore held;
    const int decoders = loader.decoders().maxThreadCount();
    for (int decoder = 0; decoder < decoders; ++decoder)
        loader.decoders().start([&held] { held.acquire(); });
    QObject layer;
    QList<int> delivered;
    const auto widthOf = [](int step) { return 1000 - 20 * step; };
    for (int step = 0; step < 20; ++step)
        loader.load({.path = path, .cover = {widthOf(step), 500}, .blurSigma = 8}, &layer,
                    [&delivered, step](const QImage &) { delivered.append(step); });
    QObject next;
    bool shown = false;
    loader.load({.path = path, .cover = {600, 500}, .blurSigma = 8}, &next, [&](const QImage &) { shown = true; });
    held.release(decoders);
    ASSERT_TRUE(test::settleUntil([&] { return shown && delivered.contains(19); }));
    test::settleEvents();
    EXPECT_EQ(delivered, QList<int>{19}) << "only the latest is the layer's";
    for (int step = 0; step < 19; ++step)
        EXPECT_FALSE(loader.cached({.path = path, .cover = {widthOf(step), 500}, .blurSigma = 8})) << step;
}

TEST(PictureLoader, KeepsOnlyWhatFitsLeastRecentlyUsedOut)
{
    test::PhotoFolder folder;
    const QString first = QDir(folder.path()).filePath(folder.write({256, 256}, Qt::red));
    const QString second = QDir(folder.path()).filePath(folder.write({256, 256}, Qt::green));
    const QString third = QDir(folder.path()).filePath(folder.write({256, 256}, Qt::blue));
    // Room for two pictures of 256 × 256 × 4 bytes.
    PictureLoader loader(2 * 256);
    QObject receiver;
    const auto loadOne = [&](const QString &path) {
        bool done = false;
        loader.load({.path = path, .width = 256}, &receiver, [&](const QImage &) { done = true; });
        return test::settleUntil([&] { return done; });
    };
    ASSERT_TRUE(loadOne(first));
    ASSERT_TRUE(loadOne(second));
    EXPECT_TRUE(loader.cached({.path = first, .width = 256})) << "used again: now the most recent";
    ASSERT_TRUE(loadOne(third));
    EXPECT_TRUE(loader.cached({.path = first, .width = 256}));
    EXPECT_FALSE(loader.cached({.path = second, .width = 256}));
    EXPECT_TRUE(loader.cached({.path = third, .width = 256}));
}

} // namespace
} // namespace velto
