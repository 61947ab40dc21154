/*
 * Checks that tokens signed by JwtCodec can be read back by it and that each kind of bad token is
 * refused with its own problem. verify() yields either the claims or a JwtProblem, and the tests
 * look at which of the two it holds. The current time is passed in, so the results do not depend
 * on the real clock.
 */
#include "jwt_codec.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace velto::gateway {
namespace {

using namespace Qt::Literals::StringLiterals;

// A fixed moment in seconds; the claims below expire 60 seconds after it.
constexpr qint64 kNow = 1'741'000'000;

const QJsonObject kClaims{{u"sub"_s, u"user-1"_s}, {u"role"_s, u"authenticated"_s}, {u"exp"_s, kNow + 60}};

TEST(JwtCodecTest, ReadsBackTheClaimsItSigned)
{
    const JwtCodec codec("secret"_ba);
    const auto checked = codec.verify(codec.sign(kClaims), kNow);
    ASSERT_TRUE(std::holds_alternative<QJsonObject>(checked));
    EXPECT_EQ(std::get<QJsonObject>(checked), kClaims);
}

TEST(JwtCodecTest, RefusesTokensOfAnotherSecretOrChangedAfterSigning)
{
    const JwtCodec codec("secret"_ba);
    const QByteArray token = codec.sign(kClaims);
    QList<QByteArray> parts = token.split('.');
    // Other claims are put between the original header and signature, encoded without padding as
    // token parts are.
    parts[1] = QJsonDocument(QJsonObject{{u"sub"_s, u"user-2"_s}, {u"role"_s, u"authenticated"_s}})
                   .toJson(QJsonDocument::Compact)
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);

    // If verify() returned claims here, std::get would throw and fail the test, so no separate
    // check of the variant is needed.
    EXPECT_EQ(std::get<JwtProblem>(JwtCodec("other"_ba).verify(token, kNow)), JwtProblem::badSignature);
    EXPECT_EQ(std::get<JwtProblem>(codec.verify(parts.join('.'), kNow)), JwtProblem::badSignature);
}

TEST(JwtCodecTest, RefusesATokenFromItsExpiryOn)
{
    const JwtCodec codec("secret"_ba);
    const QByteArray token = codec.sign(kClaims);
    // The last second of validity is kNow + 59; at kNow + 60, the exp value itself, the token is
    // already expired.
    EXPECT_TRUE(std::holds_alternative<QJsonObject>(codec.verify(token, kNow + 59)));
    EXPECT_EQ(std::get<JwtProblem>(codec.verify(token, kNow + 60)), JwtProblem::expired);
}

TEST(JwtCodecTest, RefusesMalformedTokens)
{
    const JwtCodec codec("secret"_ba);
    const QByteArray unsignedHeader =
        QByteArray(R"({"alg":"none"})").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QList<QByteArray> parts = codec.sign(kClaims).split('.');
    // In order: an empty token, one part, two parts without a signature, three parts that are not
    // base64, and a header that asks for no signature and comes with an empty one.
    const QList<QByteArray> tokens{
        ""_ba, "abc"_ba, parts[0] + '.' + parts[1], "!!.??.**"_ba, unsignedHeader + '.' + parts[1] + '.',
    };
    for (const QByteArray &token : tokens) {
        EXPECT_EQ(std::get<JwtProblem>(codec.verify(token, kNow)), JwtProblem::malformed) << token.toStdString();
    }
}

TEST(JwtCodecTest, MakesADifferentSecretEachRun)
{
    EXPECT_EQ(JwtCodec::randomSecret().size(), 32);
    EXPECT_NE(JwtCodec::randomSecret(), JwtCodec::randomSecret());
}

} // namespace
} // namespace velto::gateway
