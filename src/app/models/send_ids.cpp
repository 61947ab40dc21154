/*
 * Makes message ids from random UUIDs, without Qt's default braces.
 */
#include "send_ids.h"

#include <QUuid>

namespace velto {

QString newMessageId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace velto
