// The fair floor for the host's start-up: the least a Qt Widgets program must do to show what the
// host's first frame shows in kind, one window with a line of Korean text in a bundled TTF font
// registered at start. It reports its first frame the way the host does.

#include "first_frame_report.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QWidget>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

class KoreanLine : public QWidget
{
public:
    explicit KoreanLine(QString family) : m_family(std::move(family)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(QFont(m_family, 16));
        painter.drawText(rect(), Qt::AlignCenter, u"벨토에서 같이 하루를 겹쳐 봐요"_s);
    }

private:
    QString m_family;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString font =
        QDir(QCoreApplication::applicationDirPath()).filePath(u"assets/fonts/GowunBatang/GowunBatang_400Regular.ttf"_s);
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(font));
    if (families.isEmpty()) {
        std::fprintf(stderr, "bench_fair_floor_window: cannot register %s\n", qPrintable(font));
        return 1;
    }
    KoreanLine window(families.first());
    window.resize(1280, 720);
    velto::reportFirstFrame(window);
    window.show();
    return application.exec();
}
