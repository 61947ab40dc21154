// Another program writing the preference file, in a process of its own:
//   preference_writer_helper <preference file> <prefix> <count>
// Writes that many keys "<prefix><n>", each as one write awaited before the next, and ends with 0
// once every write was kept.

#include "services/prefs/preference_store.h"

#include <QCoreApplication>

#include <QCoro/QCoroTask>

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const velto::PreferenceStore store(arguments.at(1));
    const int count = arguments.at(3).toInt();
    for (int n = 0; n < count; ++n) {
        if (!QCoro::waitFor(store.setInt(arguments.at(2) + QString::number(n), n)))
            return 1;
    }
    return 0;
}
