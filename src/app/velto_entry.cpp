#include "velto_entry.h"

#include "models/korean_format.h"

#include <QLocale>
#include <QWidget>

extern "C" int veltoAppMain(QWidget *mainWindow)
{
    if (mainWindow == nullptr)
        return 1;
    QLocale::setDefault(velto::koreanLocale());
    return 0;
}
