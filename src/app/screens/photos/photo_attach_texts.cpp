#include "photo_attach_texts.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The first two by file name, then how many more, so that a long pick stays one short line.
constexpr qsizetype kNamed = 2;

[[nodiscard]] QString pictureNames(const QStringList &paths)
{
    QStringList names;
    for (qsizetype index = 0; index < paths.size() && index < kNamed; ++index)
        names.append(QFileInfo(paths.at(index)).fileName());
    QString text = names.join(u", "_s);
    if (paths.size() > kNamed)
        text += u" 외 %1장"_s.arg(paths.size() - kNamed);
    return text;
}

} // namespace

QString nothingAttachedMessage(const QStringList &unreadable)
{
    if (unreadable.isEmpty())
        return u"사진을 담지 못했어요. 다른 사진을 골라 주세요."_s;
    return u"읽을 수 없는 사진이라 담지 못했어요 (%1). 다른 사진을 골라 주세요."_s.arg(pictureNames(unreadable));
}

QString attachedMessage(const AttachOutcome &outcome)
{
    const QString added = u"사진 %1장을 담았어요"_s.arg(outcome.added);
    if (outcome.unreadable.isEmpty())
        return added;
    return added + u" · 읽을 수 없는 사진 %1장은 뺐어요 (%2)"_s.arg(outcome.unreadable.size())
                       .arg(pictureNames(outcome.unreadable));
}

} // namespace velto
