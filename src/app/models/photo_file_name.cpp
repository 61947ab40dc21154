/*
 * Makes the names of photo files and recognises them again by pattern. The check for any photo
 * name is the union of the day photo and settings picture checks, so a new form added to either is
 * accepted there too.
 */
#include "photo_file_name.h"

#include "widget_photo.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kThumbPrefix = u"t_"_s;

// Lower-case hex only, as QUuid writes it. The thumbnail prefix is spelled out here again and must
// match the constant above.
const QString kDayPhotoForm = u"(?:t_)?[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.jpg"_s;

QString settingsPictureForm()
{
    QStringList kinds;
    // The kinds come from the enum, so a new widget kind is accepted without touching the pattern.
    for (const WidgetKind kind : WidgetKind::values())
        kinds.append(kind.name());
    return u"(?:cal_bg|chat_bg|wphoto_(?:%1))_[0-9]+\\.jpg"_s.arg(kinds.join(u'|'));
}

QRegularExpression anchored(const QString &pattern)
{
    // Anchoring makes the whole name match; otherwise "../" before a valid name would pass.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

QString newPhotoFileName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s;
}

QString thumbFileName(const QString &fileName)
{
    return kThumbPrefix + fileName;
}

bool isPhotoFileName(const QString &name)
{
    return isDayPhotoFileName(name) || isSettingsPictureFileName(name);
}

bool isDayPhotoFileName(const QString &name)
{
    static const QRegularExpression form = anchored(kDayPhotoForm);
    return form.match(name).hasMatch();
}

bool isSettingsPictureFileName(const QString &name)
{
    static const QRegularExpression form = anchored(settingsPictureForm());
    return form.match(name).hasMatch();
}

} // namespace velto
