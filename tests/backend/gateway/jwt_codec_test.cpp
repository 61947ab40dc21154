#include "jwt_codec.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace velto::gateway {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 now = 1'741'000'000;

const QJsonObject claims{{u"sub"_s, u"user-1"_s}, {u"role"_s, u"authenticated"_s}, {u"exp"_s, now + 60}};

TEST(JwtCodecTest, ReadsBackTheClaimsItSigned)
{
    const JwtCodec codec("secret"_ba);
    const auto checked = codec.verify(codec.sign(claims), now);
    ASSERT_TRUE(std::holds_alternative<QJsonObject>(checked));
    EXPECT_EQ(std::get<QJsonObject>(checked), claims);
}

TEST(JwtCodecTest, RefusesTokensOfAnotherSecretOrChangedAfterSigning)
{
    const JwtCodec codec("secret"_ba);
    const QByteArray token = codec.sign(claims);
    QList<QByteArray> parts = token.split('.');
    parts[1] = QJsonDocument(QJsonObject{{u"sub"_s, u"user-2"_s}, {u"role"_s, u"authenticated"_s}})
                   .toJson(QJsonDocument::Compact)
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);

    EXPECT_EQ(std::get<JwtProblem>(JwtCodec("other"_ba).verify(token, now)), JwtProblem::badSignature);
    EXPECT_EQ(std::get<JwtProblem>(codec.verify(parts.join('.'), now)), JwtProblem::badSignature);
}

TEST(JwtCodecTest, RefusesATokenFromItsExpiryOn)
{
    const JwtCodec codec("secret"_ba);
    const QByteArray token = codec.sign(claims);
    EXPECT_TRUE(std::holds_alternative<QJsonObject>(codec.verify(token, now + 59)));
    EXPECT_EQ(std::get<JwtProblem>(codec.verify(token, now + 60)), JwtProblem::expired);
}

TEST(JwtCodecTest, RefusesMalformedTokens)
{
    const JwtCodec codec("secret"_ba);
    const QByteArray unsignedHeader =
        QByteArray(R"({"alg":"none"})").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QList<QByteArray> parts = codec.sign(claims).split('.');
    const QList<QByteArray> tokens{
        ""_ba, "abc"_ba, parts[0] + '.' + parts[1], "!!.??.**"_ba, unsignedHeader + '.' + parts[1] + '.',
    };
    for (const QByteArray &token : tokens) {
        EXPECT_EQ(std::get<JwtProblem>(codec.verify(token, now)), JwtProblem::malformed) << token.toStdString();
    }
}

TEST(JwtCodecTest, MakesADifferentSecretEachRun)
{
    EXPECT_EQ(JwtCodec::randomSecret().size(), 32);
    EXPECT_NE(JwtCodec::randomSecret(), JwtCodec::randomSecret());
}

} // namespace
} // namespace velto::gateway
