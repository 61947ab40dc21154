#include "file_dialogs.h"

#include "engine.h"
#include "localised_file_list.h"
#include "pictures_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

namespace velto::engine {

namespace {

const QString kTitle = QStringLiteral("이미지 선택");
const QString kFilterName = QStringLiteral("이미지");

// The pictures the program reads, by type and by the endings their names carry.
struct PictureKind {
    const char *mimeType;
    std::initializer_list<const char *> endings;
};
const PictureKind kPictureKinds[] = {
    {"image/png", {"png"}}, {"image/jpeg", {"jpg", "jpeg"}}, {"image/gif", {"gif"}},   {"image/webp", {"webp"}},
    {"image/bmp", {"bmp"}}, {"image/tiff", {"tif", "tiff"}}, {"image/heic", {"heic"}}, {"image/heif", {"heif"}},
};

// Wanted, as the screen allows: room for the file names, their sizes, types and times.
constexpr QSize kDialogSize{880, 580};
constexpr double kScreenShare = 0.9;
constexpr int kPlacesWidth = 180;
constexpr int kSizeColumnWidth = 90;
constexpr int kTypeColumnWidth = 150;
constexpr int kTimeColumnWidth = 170;

[[nodiscard]] QString qtNameFilter()
{
    QStringList patterns;
    for (const PictureKind &kind : kPictureKinds) {
        for (const char *ending : kind.endings)
            patterns << QStringLiteral("*.") + QString::fromLatin1(ending);
    }
    return kFilterName + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// What the desktop's chooser is asked for: pictures by their types, several at once.
[[nodiscard]] FileChoice imageChoice()
{
    PortalFilter filter{.name = kFilterName, .rules = {}};
    for (const PictureKind &kind : kPictureKinds)
        filter.rules.append({.kind = PortalFilterRule::mimeType, .pattern = QString::fromLatin1(kind.mimeType)});
    return {.title = kTitle, .filter = filter, .folder = picturesFolder(), .multiple = true};
}

// The desktop's folders for pictures, first the one it opens in.
[[nodiscard]] QList<QUrl> places()
{
    QList<QUrl> urls;
    const QString folders[] = {picturesFolder(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                               QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QDir::homePath()};
    for (const QString &folder : folders) {
        const QUrl url = QUrl::fromLocalFile(folder);
        if (QFileInfo(folder).isDir() && !urls.contains(url))
            urls.append(url);
    }
    return urls;
}

// Large enough to read the list without widening columns by hand, as the screen allows.
void layOut(QFileDialog &dialog, const QWidget &window)
{
    QSize size = kDialogSize;
    if (const QScreen *screen = window.screen())
        size = size.boundedTo(screen->availableSize() * kScreenShare);
    dialog.resize(size);
    // The places and the list are parts of Qt's own dialog, known by their names.
    if (auto *split = dialog.findChild<QSplitter *>(QStringLiteral("splitter")))
        split->setSizes({kPlacesWidth, size.width() - kPlacesWidth});
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        header->resizeSection(1, kSizeColumnWidth);
        header->resizeSection(2, kTypeColumnWidth);
        header->resizeSection(3, kTimeColumnWidth);
    }
}

// While the desktop's chooser, another program's window, stands over the window, the window takes
// no input, as under one of its own dialogs.
[[nodiscard]] QWidget *shield(QWidget &window)
{
    auto *shield = new QWidget(&window, Qt::Dialog);
    shield->setObjectName(QStringLiteral("picker-shield"));
    shield->setAttribute(Qt::WA_DontShowOnScreen);
    shield->setWindowModality(Qt::WindowModal);
    shield->show();
    return shield;
}

// How the portal knows the window to put its chooser over: an X11 window by its id. A Wayland
// window needs a handle Qt 6.4 does not export; the chooser then opens on its own.
[[nodiscard]] QString portalParent(QWidget &window)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return {};
    return QStringLiteral("x11:") + QString::number(window.window()->winId(), 16);
}

} // namespace

void FileDialogs::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new FileDialogs(registrar.view()));
}

FileDialogs::FileDialogs(QWidget &window, BusSource bus, QObject *parent)
    : QObject(parent), m_window(window), m_bus(std::move(bus))
{
}

void FileDialogs::pickImages(std::function<void(const QStringList &paths)> done)
{
    if (m_portal == nullptr)
        m_portal = new PortalFileChooser(m_bus(), this);
    m_portal->openFiles(imageChoice(), portalParent(m_window),
                        [this, done = std::move(done)](PortalFileChooser::Outcome outcome, const QStringList &paths) {
                            delete m_shield;
                            if (outcome == PortalFileChooser::Outcome::unavailable)
                                openOwnDialog(done);
                            else
                                done(paths);
                        });
    if (m_portal->isOpen())
        m_shield = shield(m_window);
}

void FileDialogs::openOwnDialog(std::function<void(const QStringList &paths)> done)
{
    auto *dialog = new QFileDialog(&m_window, kTitle);
    dialog->setObjectName(QStringLiteral("pick-images"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setProxyModel(new LocalisedFileList(dialog));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(qtNameFilter());
    dialog->setDirectory(picturesFolder());
    dialog->setSidebarUrls(places());
    dialog->setViewMode(QFileDialog::Detail);
    layOut(*dialog, m_window);
    connect(dialog, &QFileDialog::finished, this, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}

} // namespace velto::engine
