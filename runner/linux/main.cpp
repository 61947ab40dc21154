#include "first_frame_report.h"
#include "velto_entry.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QWidget>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(u"벨토"_s);
    window.resize(1280, 720);
    window.setMinimumSize(360, 600);

    // Only the library next to this executable is ever loaded, never one from the working folder.
    const QString libraryPath =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(VELTO_APP_FILE));
    QLibrary library(libraryPath);
    const auto entry = reinterpret_cast<velto::AppEntry>(library.resolve(velto::kEntrySymbol));
    if (entry == nullptr) {
        std::fprintf(stderr, "velto: %s\n", qPrintable(library.errorString()));
        return 1;
    }
    if (const int result = entry(&window); result != 0)
        return result;

    velto::reportFirstFrame(window);
    window.show();
    return application.exec();
}
