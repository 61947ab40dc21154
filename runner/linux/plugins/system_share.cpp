#include "system_share.h"

#include "engine.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace velto::engine {

void SystemShare::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new SystemShare(&openWithDesktop));
}

SystemShare::SystemShare(OpenUrl open, QObject *parent) : QObject(parent), m_open(std::move(open)) {}

bool SystemShare::shareText(const QString &text) const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    return clipboard->text() == text;
}

SystemShare::SharedFile SystemShare::shareFile(const QString &path) const
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    auto *data = new QMimeData;
    data->setUrls({url});
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data);
    const QMimeData *held = clipboard->mimeData();
    const bool copied = held != nullptr && held->urls() == QList<QUrl>{url};
    return {.copied = copied, .folderOpened = m_open(QUrl::fromLocalFile(file.absolutePath()))};
}

} // namespace velto::engine
