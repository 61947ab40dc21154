#pragma once

#include "base/app_paths.h"
#include "services/prefs/preference_store.h"
#include "support/wait_for_task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

namespace velto::test {

// Points the whole program's data folder (preferences, database, photos) at a fresh temporary
// folder for as long as it lives.
class TempAppData
{
public:
    TempAppData()
    {
        m_folder.setAutoRemove(false);
        setAppDataFolder(m_folder.path());
    }

    // What the program handed to its own threads may still reach the folder as a test ends: a
    // preference write nobody awaited, or a local store its graph closes in the background. The
    // folder goes once they are done, so that none of them removes a file under the removal or
    // makes the folder anew after it.
    ~TempAppData()
    {
        const PreferenceStore preferences;
        (void)waitForTask(preferences.getBool(QString()));
        setAppDataFolder({});
        const QDeadlineTimer patience(5000);
        while (!QDir(m_folder.path()).removeRecursively()) {
            if (patience.hasExpired()) {
                qWarning("velto: the test data folder %s could not be removed", qUtf8Printable(m_folder.path()));
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }
    TempAppData(const TempAppData &) = delete;
    TempAppData &operator=(const TempAppData &) = delete;

    [[nodiscard]] bool isValid() const { return m_folder.isValid(); }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

} // namespace velto::test
