/*
 * Runs the SQL for users and their identities inside a transaction that the caller opens and must
 * commit; nothing here commits. Both finders share one select, in which the database itself builds
 * the user's JSON. Callers' values are bound as parameters and never become part of the SQL text.
 */
#include "user_store.h"

#include <QJsonDocument>

namespace velto::gateway::user_store {

using namespace Qt::Literals::StringLiterals;

namespace {

// The user object in GoTrue's form, then the password digest and whether the address is
// confirmed. The condition is appended.
const QByteArray selectUser = R"sql(
select json_build_object(
         'id', u.id, 'aud', u.aud, 'role', u.role, 'email', u.email, 'phone', '',
         'email_confirmed_at', u.email_confirmed_at, 'confirmed_at', u.email_confirmed_at,
         'confirmation_sent_at', u.confirmation_sent_at, 'recovery_sent_at', u.recovery_sent_at,
         'last_sign_in_at', u.last_sign_in_at,
         'app_metadata', u.raw_app_meta_data, 'user_metadata', u.raw_user_meta_data,
         'identities', coalesce((
           select json_agg(json_build_object(
                    'identity_id', i.id, 'id', i.provider_id, 'user_id', i.user_id,
                    'identity_data', i.identity_data, 'provider', i.provider, 'email', i.email,
                    'last_sign_in_at', i.last_sign_in_at, 'created_at', i.created_at,
                    'updated_at', i.updated_at) order by i.created_at)
           from auth.identities i where i.user_id = u.id), '[]'::json),
         'created_at', u.created_at, 'updated_at', u.updated_at, 'is_anonymous', u.is_anonymous)::text,
       coalesce(u.encrypted_password, ''),
       u.email_confirmed_at is not null
from auth.users u
)sql"_ba;

// The condition is joined on as SQL, so it has to be a constant with $1 for the value. The columns
// are read by position: 0 is the JSON, 1 the digest, 2 the confirmed flag, so a change to
// selectUser must be made here too. A user without a password gets an empty digest, not null.
std::optional<StoredUser> findUser(PgTransaction &transaction, const QByteArray &condition, const QString &value)
{
    const PgResult result = transaction.exec(selectUser + condition, {value.toUtf8()});
    if (result.rowCount() == 0) {
        return std::nullopt;
    }
    const QJsonObject json = QJsonDocument::fromJson(result.value(0, 0)).object();
    // PostgreSQL writes a boolean as "t" or "f" in its text format.
    return StoredUser{.id = json.value(u"id"_s).toString(),
                      .json = json,
                      .passwordHash = result.value(0, 1),
                      .confirmed = result.value(0, 2) == "t"};
}

} // namespace

std::optional<StoredUser> findByEmail(PgTransaction &transaction, const QString &email)
{
    return findUser(transaction, "where u.email = $1 and not u.is_anonymous"_ba, email);
}

std::optional<StoredUser> findById(PgTransaction &transaction, const QString &id)
{
    // The column is compared as text, so an id that is no UUID finds nobody, where a cast of $1
    // would raise an error. PostgreSQL prints UUIDs in lower case, so an id in capitals finds
    // nobody either.
    return findUser(transaction, "where u.id::text = $1"_ba, id);
}

QString create(PgTransaction &transaction, const QString &email, const QByteArray &passwordHash,
               const QJsonObject &metadata)
{
    // email_confirmed_at is not set, which is what makes findUser report the user as unconfirmed.
    // The id comes back from the insert because the identity needs it.
    const PgResult created =
        transaction.exec(R"sql(
insert into auth.users (aud, role, email, encrypted_password, confirmation_sent_at, raw_app_meta_data,
                        raw_user_meta_data)
values ('authenticated', 'authenticated', $1, $2, now(), '{"provider": "email", "providers": ["email"]}',
        $3::jsonb)
returning id::text
)sql"_ba,
                         {email.toUtf8(), passwordHash, QJsonDocument(metadata).toJson(QJsonDocument::Compact)});
    const QByteArray id = created.value(0, 0);
    // $1 serves as text and as UUID; casting it to text first gives the parameter a single type.
    // jsonb_build_object takes any type, so $2 needs its cast as well for the server to know what
    // it is.
    transaction.exec(R"sql(
insert into auth.identities (provider_id, user_id, identity_data, provider)
values ($1::text, $1::text::uuid, jsonb_build_object('sub', $1::text, 'email', $2::text, 'email_verified', false,
                                         'phone_verified', false), 'email')
)sql"_ba,
                     {id, email.toUtf8()});
    return QString::fromLatin1(id);
}

void markConfirmationSent(PgTransaction &transaction, const QString &id)
{
    transaction.exec("update auth.users set confirmation_sent_at = now(), updated_at = now() where id = $1::uuid"_ba,
                     {id.toUtf8()});
}

void markRecoverySent(PgTransaction &transaction, const QString &id)
{
    transaction.exec("update auth.users set recovery_sent_at = now(), updated_at = now() where id = $1::uuid"_ba,
                     {id.toUtf8()});
}

// The time is kept on the user and on each identity, and both show in the user's JSON. As in the
// two functions above, an id that no user has changes no row and is not reported, while malformed
// text fails in the cast.
void markSignedIn(PgTransaction &transaction, const QString &id)
{
    transaction.exec("update auth.users set last_sign_in_at = now() where id = $1::uuid"_ba, {id.toUtf8()});
    transaction.exec("update auth.identities set last_sign_in_at = now() where user_id = $1::uuid"_ba, {id.toUtf8()});
}

// coalesce keeps the first confirmation time, so confirming again still returns true without
// moving it. Only the update of auth.users decides the result.
bool confirm(PgTransaction &transaction, const QString &email)
{
    const PgResult result = transaction.exec(R"sql(
update auth.users set email_confirmed_at = coalesce(email_confirmed_at, now()), updated_at = now()
where email = $1 and not is_anonymous
)sql"_ba,
                                             {email.toUtf8()});
    // The || operator replaces a key that is already there, so the false written by create turns
    // into true and the other keys stay.
    transaction.exec(R"sql(
update auth.identities set identity_data = identity_data || '{"email_verified": true}'
where provider = 'email' and email = $1
)sql"_ba,
                     {email.toUtf8()});
    return result.affectedRows() > 0;
}

} // namespace velto::gateway::user_store
