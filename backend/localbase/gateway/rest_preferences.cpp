/*
 * Reads a request's Accept and Prefer headers into RestPreferences. Accept is settled first and
 * can end the request with a 406. In Prefer, values not named here are ignored, except
 * missing=default, which is refused.
 */
#include "rest_preferences.h"

#include "rest_error.h"

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QByteArrayView objectMediaTypes[] = {"application/vnd.pgrst.object+json", "application/vnd.pgrst.object"};
constexpr QByteArrayView arrayMediaTypes[] = {"application/json", "application/*", "*/*"};

bool isAnyOf(QByteArrayView mediaType, const auto &candidates)
{
    return std::any_of(std::begin(candidates), std::end(candidates),
                       [mediaType](QByteArrayView candidate) { return mediaType == candidate; });
}

} // namespace

RestPreferences RestPreferences::of(const HttpRequest &request)
{
    RestPreferences preferences;
    const QList<QByteArray> accepted = request.headerTokens("accept");
    QList<QByteArray> mediaTypes;
    for (const QByteArray &entry : accepted) {
        // Parameters (";q=0.9", ";nulls=stripped") do not change which form is answered.
        mediaTypes.append(entry.split(';').first().trimmed().toLower());
    }
    // The client's order decides, not its q values: with "application/json" ahead of the object
    // type, the answer is an array. Unknown types are passed over as long as a known one follows.
    const auto firstKnown = std::find_if(mediaTypes.cbegin(), mediaTypes.cend(), [](const QByteArray &mediaType) {
        return isAnyOf(mediaType, objectMediaTypes) || isAnyOf(mediaType, arrayMediaTypes);
    });
    // A request without Accept has no media types and is not refused; it gets the array form.
    if (!mediaTypes.isEmpty() && firstKnown == mediaTypes.cend()) {
        throw RestError{.status = 406,
                        .code = u"PGRST107"_s,
                        .message =
                            u"None of these media types are available: "_s + QString::fromLatin1(mediaTypes.join(", ")),
                        .details = {},
                        .hint = {}};
    }
    // The end check has to come first, because without an Accept header there is no element to
    // dereference.
    preferences.singular = firstKnown != mediaTypes.cend() && isAnyOf(*firstKnown, objectMediaTypes);

    const QList<QByteArray> preferred = request.headerTokens("prefer");
    const auto prefers = [&preferred](QByteArrayView preference) { return preferred.contains(preference); };
    // Refused aloud, since a client that asked for defaults would otherwise believe they were
    // applied.
    if (prefers("missing=default")) {
        throw RestError{.status = 400,
                        .code = u"PGRST127"_s,
                        .message = u"Feature not implemented"_s,
                        .details = u"Prefer: missing=default is not kept by the local stand-in"_s,
                        .hint = {}};
    }
    preferences.representation = prefers("return=representation");
    preferences.counted = prefers("count=exact") || prefers("count=planned") || prefers("count=estimated");
    // If a request names both resolutions, merging wins; with neither, a duplicate is left to
    // fail.
    preferences.onConflict = prefers("resolution=merge-duplicates")    ? OnConflict::merge
                             : prefers("resolution=ignore-duplicates") ? OnConflict::ignore
                                                                       : OnConflict::fail;
    return preferences;
}

} // namespace velto::gateway
