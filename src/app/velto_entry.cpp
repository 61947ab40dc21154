#include "velto_entry.h"

#include "models/korean_format.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

extern "C" int veltoAppMain(QWidget *mainWindow)
{
    if (mainWindow == nullptr)
        return 1;
    // Names the application data folder.
    QCoreApplication::setApplicationName(QStringLiteral("velto"));
    QLocale::setDefault(velto::koreanLocale());
    return 0;
}
