/*
 * Passes the URL to Qt's desktop services and returns their answer unchanged.
 */
#include "system_opener.h"

#include <QDesktopServices>

namespace velto::engine {

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace velto::engine
