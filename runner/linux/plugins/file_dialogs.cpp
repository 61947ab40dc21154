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
const QString kPicturesName = QStringLiteral("이미지");
const QString kAllFilesName = QStringLiteral("모든 파일");
const QString kEveryFile = QStringLiteral("*");

// Wanted, as the screen allows: room for the file names, their sizes, types and times.
constexpr QSize kDialogSize{880, 580};
constexpr double kScreenShare = 0.9;
constexpr int kPlacesWidth = 180;
constexpr int kSizeColumnWidth = 90;
constexpr int kTypeColumnWidth = 150;
constexpr int kTimeColumnWidth = 170;

[[nodiscard]] QStringList patternsOf(const FileKinds &kinds)
{
    QStringList patterns;
    for (const QString &ending : kinds.endings)
        patterns << QStringLiteral("*.") + ending;
    return patterns;
}

[[nodiscard]] QString qtNameFilter(const QString &name, const QStringList &patterns)
{
    return name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// The pictures first, then every file: a picture the desktop names otherwise is still there to pick.
[[nodiscard]] QStringList qtNameFilters(const FileKinds &kinds)
{
    return {qtNameFilter(kPicturesName, patternsOf(kinds)), qtNameFilter(kAllFilesName, {kEveryFile})};
}

// What the desktop's chooser is asked for: the pictures by their types, and by their names for
// those it has no type for, then every file; several at once.
[[nodiscard]] FileChoice imageChoice(const FileKinds &kinds)
{
    PortalFilter pictures{.name = kPicturesName, .rules = {}};
    for (const QString &type : kinds.mimeTypes)
        pictures.rules.append({.kind = PortalFilterRule::mimeType, .pattern = type});
    for (const QString &pattern : patternsOf(kinds))
        pictures.rules.append({.kind = PortalFilterRule::glob, .pattern = pattern});
    const PortalFilter everything{.name = kAllFilesName,
                                  .rules = {{.kind = PortalFilterRule::glob, .pattern = kEveryFile}}};
    return {.title = kTitle, .filters = {pictures, everything}, .folder = picturesFolder(), .multiple = true};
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

void FileDialogs::pickImages(const FileKinds &kinds, std::function<void(const QStringList &paths)> done)
{
    if (m_portal == nullptr)
        m_portal = new PortalFileChooser(m_bus(), this);
    m_portal->openFiles(
        imageChoice(kinds), portalParent(m_window),
        [this, kinds, done = std::move(done)](PortalFileChooser::Outcome outcome, const QStringList &paths) {
            delete m_shield;
            if (outcome == PortalFileChooser::Outcome::unavailable)
                openOwnDialog(kinds, done);
            else
                done(paths);
        });
    if (m_portal->isOpen())
        m_shield = shield(m_window);
}

void FileDialogs::openOwnDialog(const FileKinds &kinds, std::function<void(const QStringList &paths)> done)
{
    auto *dialog = new QFileDialog(&m_window, kTitle);
    dialog->setObjectName(QStringLiteral("pick-images"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setProxyModel(new LocalisedFileList(dialog));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters(qtNameFilters(kinds));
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
