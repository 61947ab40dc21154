/*
 * Filters links before they reach the opener given to the constructor: launch calls m_open only
 * with what launchableUrl returns. Web links with a host pass unchanged, mail links are rebuilt
 * from their kept parts, and the rest give none.
 */
#include "url_launcher.h"

#include "engine.h"

#include <QStringList>

namespace velto::engine {

namespace {

// What a mail link may fill in besides its recipient.
[[nodiscard]] bool isKeptMailField(const QString &name)
{
    for (const QLatin1StringView kept :
         {QLatin1StringView("subject"), QLatin1StringView("body"), QLatin1StringView("cc")}) {
        if (name.compare(kept, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The link's recipient and the fields above, each as it was written.
[[nodiscard]] QUrl keptMailLink(const QUrl &url)
{
    QUrl kept;
    kept.setScheme(QStringLiteral("mailto"));
    kept.setPath(url.path(QUrl::FullyEncoded), QUrl::StrictMode);
    QStringList fields;
    for (const QString &field : url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
        // Only the name is decoded, and only for the comparison; the field stays encoded, so an
        // escaped ampersand in a body does not split it. For example,
        // "subject=a&attach=b&body=x%26y" becomes "subject=a&body=x%26y".
        if (isKeptMailField(QUrl::fromPercentEncoding(field.section(u'=', 0, 0).toUtf8())))
            fields.append(field);
    }
    if (!fields.isEmpty())
        kept.setQuery(fields.join(u'&'), QUrl::StrictMode);
    return kept;
}

} // namespace

void UrlLauncher::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new UrlLauncher(&openWithDesktop));
}

UrlLauncher::UrlLauncher(OpenUrl open, QObject *parent) : QObject(parent), m_open(std::move(open)) {}

bool UrlLauncher::launch(const QUrl &url) const
{
    const std::optional<QUrl> launchable = launchableUrl(url);
    return launchable && m_open(*launchable);
}

std::optional<QUrl> launchableUrl(const QUrl &url)
{
    if (!url.isValid())
        return std::nullopt;
    // QUrl keeps the scheme in lower case, so "HTTPS" in a link matches the plain comparisons
    // below.
    const QString scheme = url.scheme();
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return url;
    if (scheme == u"mailto" && !url.path().isEmpty())
        return keptMailLink(url);
    return std::nullopt;
}

} // namespace velto::engine
