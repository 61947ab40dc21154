#include "render_file.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace velto::test {

void saveRender(const QImage &picture, const QString &name)
{
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../renders"));
    EXPECT_TRUE(folder.mkpath(QStringLiteral("."))) << folder.path().toStdString();
    EXPECT_TRUE(picture.save(folder.filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

} // namespace velto::test
