#include "file_dialogs.h"

#include "engine.h"

#include <QFileDialog>

namespace velto::engine {

void FileDialogs::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new FileDialogs(registrar.view()));
}

FileDialogs::FileDialogs(QWidget &window, QObject *parent) : QObject(parent), m_window(window) {}

void FileDialogs::pickImages(std::function<void(const QStringList &paths)> done)
{
    auto *dialog = new QFileDialog(&m_window, QStringLiteral("이미지 선택"));
    dialog->setObjectName(QStringLiteral("pick-images"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(QStringLiteral("이미지 (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)"));
    connect(dialog, &QFileDialog::finished, this, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}

} // namespace velto::engine
