/*
 * Reads shipped text files below a root folder and caches each by its key.
 */
#include "asset_bundle.h"

#include <QCoreApplication>
#include <QFile>

namespace velto {

AssetLoadError::AssetLoadError(const QString &key)
    : std::runtime_error("cannot load the asset " + key.toStdString()), m_key(key)
{
}

QString AssetBundle::path(const QString &key) const
{
    return m_root + u'/' + key;
}

QString AssetBundle::loadString(const QString &key)
{
    if (const auto cached = m_texts.constFind(key); cached != m_texts.cend())
        return *cached;
    QFile file(path(key));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetLoadError(key);
    const QString text = QString::fromUtf8(file.readAll());
    // Reached only after a successful open, so a failed key is tried again next time.
    m_texts.insert(key, text);
    return text;
}

AssetBundle &rootAssetBundle()
{
    // Built on the first call, which needs the application object to exist.
    static AssetBundle bundle(QCoreApplication::applicationDirPath());
    return bundle;
}

} // namespace velto
