#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

namespace velto::test {

// Points the data home at a folder of this test run's own for as long as it lives, so that a test
// without a data folder of its own, or work that outlives its test, writes there and never into the
// user's: a choice stored by one run would otherwise show in the next one's screens. Qt's own
// settings (a file dialog's last folder) go there too: Qt keeps the folder it first saw and writes
// to it as the program ends, which a test's own home no longer is by then.
class TemporaryDataHome
{
public:
    TemporaryDataHome()
    {
        if (!m_folder.isValid())
            qFatal("velto: no temporary data home: %s", qUtf8Printable(m_folder.errorString()));
        qputenv("XDG_DATA_HOME", m_folder.path().toLocal8Bit());
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_folder.filePath(QStringLiteral("settings")));
    }
    TemporaryDataHome(const TemporaryDataHome &) = delete;
    TemporaryDataHome &operator=(const TemporaryDataHome &) = delete;

private:
    QTemporaryDir m_folder;
};

} // namespace velto::test
