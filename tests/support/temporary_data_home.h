#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace velto::test {

// Points the data home at a folder of this test run's own for as long as it lives, so that a test
// without a data folder of its own, or work that outlives its test, writes there and never into the
// user's: a choice stored by one run would otherwise show in the next one's screens.
class TemporaryDataHome
{
public:
    TemporaryDataHome()
    {
        if (!m_folder.isValid())
            qFatal("velto: no temporary data home: %s", qUtf8Printable(m_folder.errorString()));
        qputenv("XDG_DATA_HOME", m_folder.path().toLocal8Bit());
    }
    TemporaryDataHome(const TemporaryDataHome &) = delete;
    TemporaryDataHome &operator=(const TemporaryDataHome &) = delete;

private:
    QTemporaryDir m_folder;
};

} // namespace velto::test
