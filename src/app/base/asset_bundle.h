#pragma once

#include <QHash>
#include <QString>

#include <stdexcept>
#include <utility>

namespace velto {

// An asset that is missing or unreadable.
class AssetLoadError : public std::runtime_error
{
public:
    explicit AssetLoadError(const QString &key);
    [[nodiscard]] const QString &key() const { return m_key; }

private:
    QString m_key;
};

// Files that ship with the program, named by keys relative to one folder ("assets/fonts/…").
// Texts are read once and kept.
class AssetBundle
{
public:
    explicit AssetBundle(QString root) : m_root(std::move(root)) {}

    [[nodiscard]] QString path(const QString &key) const;
    // The UTF-8 text of the asset; throws AssetLoadError when it cannot be read.
    [[nodiscard]] QString loadString(const QString &key);

private:
    QString m_root;
    QHash<QString, QString> m_texts;
};

// The program's own assets, in the folder of the executable.
[[nodiscard]] AssetBundle &rootAssetBundle();

} // namespace velto
