#include "copy_to_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velto {

QCoro::Task<> copyToClipboard(QString text)
{
    // Setting the clipboard's text takes it over at once; nothing is left to wait for.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    co_return;
}

} // namespace velto
