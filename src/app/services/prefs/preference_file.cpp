#include "preference_file.h"

#include "base/private_files.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

PreferenceFile::PreferenceFile(QString path) : m_path(std::move(path)) {}

PreferenceFile::Snapshot PreferenceFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {.state = QFileInfo::exists(m_path) ? State::unreadable : State::missing};
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {.state = State::unreadable};
    std::optional<PreferenceDocument> values = decodePreferences(text);
    if (!values)
        return {.state = State::corrupt};
    return {.state = State::loaded, .values = std::move(*values)};
}

bool PreferenceFile::write(const PreferenceDocument &values) const
{
    return writePrivateFile(m_path, encodePreferences(values));
}

bool PreferenceFile::moveAside() const
{
    const QString base = m_path + u".broken"_s;
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? base : base + u"-%1"_s.arg(n);
        if (!QFileInfo::exists(target))
            return QFile::rename(m_path, target);
    }
}

} // namespace velto
