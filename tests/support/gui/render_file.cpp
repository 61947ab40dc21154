#include "render_file.h"

#include <QCoreApplication>
#include <QDir>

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
    EXPECT_TRUE(picture.save(folder.filePath(name + u".png"_s))) << name.toStdString();
}

} // namespace velto::test
