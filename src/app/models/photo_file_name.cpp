#include "photo_file_name.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString thumbFileName(const QString &fileName)
{
    return u"t_"_s + fileName;
}

bool isPhotoFileName(const QString &fileName)
{
    static const QRegularExpression form(
        u"\\A(?:t_)*[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\.jpg\\z"_s);
    return form.match(fileName).hasMatch();
}

} // namespace velto
