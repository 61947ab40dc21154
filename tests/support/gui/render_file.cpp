#include "render_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

void saveRender(const QImage &picture, const QString &name)
{
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    // VELTO_RENDERS_DIR names another folder: scripts/test runs the GUI tests in the sanitized build
    // and puts their pictures where the first build's would be.
    const QDir folder(
        qEnvironmentVariable("VELTO_RENDERS_DIR", QCoreApplication::applicationDirPath() + u"/../renders"_s));
    EXPECT_TRUE(folder.mkpath(u"."_s)) << folder.path().toStdString();
    QImageWriter writer(folder.filePath(name + u".png"_s), "png");
    // zlib's fastest level, 1 (Qt maps a PNG quality q to level (100 - q) * 9 / 91): the same
    // pixels, written in about a third of the default level's time, in files a fifth larger.
    writer.setQuality(89);
    EXPECT_TRUE(writer.write(picture)) << name.toStdString() << ": " << writer.errorString().toStdString();
}

} // namespace velto::test
