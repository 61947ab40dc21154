#pragma once

#include "support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// A home folder of a test's own, whose desktop names its pictures folder "사진", as a Korean
// desktop does. The folder itself is made only when asked.
class PicturesHome
{
public:
    explicit PicturesHome(bool withPicturesFolder = true)
    {
        const QDir home(m_home.path());
        home.mkpath(QStringLiteral(".config"));
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_PICTURES_DIR=\"$HOME/\xEC\x82\xAC\xEC\xA7\x84\"\n");
        if (withPicturesFolder)
            home.mkpath(pictures());
    }

    [[nodiscard]] QString home() const { return m_home.path(); }
    [[nodiscard]] QString pictures() const { return QDir(m_home.path()).filePath(QStringLiteral("사진")); }

private:
    QTemporaryDir m_home;
    ScopedEnvironment m_homeVariable{"HOME", m_home.path().toLocal8Bit()};
    ScopedEnvironment m_configVariable{"XDG_CONFIG_HOME",
                                       QDir(m_home.path()).filePath(QStringLiteral(".config")).toLocal8Bit()};
};

} // namespace velto::test
