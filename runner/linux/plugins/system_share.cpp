/*
 * Shares text and pictures by writing them to the clipboard and reading it back, so the returned
 * bool tells what the clipboard holds afterwards, not merely that it was written to.
 */
#include "system_share.h"

#include "engine.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace velto::engine {

void SystemShare::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new SystemShare);
}

bool SystemShare::shareText(const QString &text) const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    return clipboard->text() == text;
}

bool SystemShare::shareFile(const QString &path) const
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    QImageReader reader(file.absoluteFilePath());
    // Applies the orientation stored in the picture's metadata, so a photo taken sideways is
    // pasted upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    // The clipboard takes ownership in setMimeData, so the object is not deleted here.
    auto *data = new QMimeData;
    data->setImageData(picture);
    data->setUrls({url});
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data);
    const QMimeData *held = clipboard->mimeData();
    return held != nullptr && held->hasImage() && held->urls() == QList<QUrl>{url};
}

} // namespace velto::engine
