// The yardstick for the host's start-up: a Qt Widgets program that shows one empty window of the
// host's size and reports its first frame the way the host does.

#include "first_frame_report.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1280, 720);
    velto::reportFirstFrame(window);
    window.show();
    return application.exec();
}
