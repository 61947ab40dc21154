/*
 * Checks the terms and the privacy policy as the program builds them, with the configured support
 * address and effective date filled in. The helpers flatten a document into titles or texts, and
 * the tests look for exact headings, required sentences, leftover marks and uniform layout.
 * Several tests name sections by number, which relies on the order that the first test pins down,
 * so moving a section means updating their tables too.
 */
#include "legal/legal_doc.h"

#include "support/test_values.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

// What this build was configured with, handed over by the test's CMake file apart from the
// generated header the texts read, so that the whole way from the cache to the text is checked.
const QString kSupportEmail = QStringLiteral(VELTO_TEST_SUPPORT_EMAIL);
// A value that is not an ISO date gives an invalid QDate here, which the effective date test
// reports before using it.
const QDate kEffectiveDate = QDate::fromString(QStringLiteral(VELTO_TEST_LEGAL_EFFECTIVE_DATE), Qt::ISODate);

// Holds a reference, not a copy, so the document must outlive the entry, including its return from
// bothDocs.
struct NamedDoc {
    const char *name;
    const LegalDoc &doc;
};

std::vector<NamedDoc> bothDocs()
{
    return {{"terms", termsDoc()}, {"privacy", privacyDoc()}};
}

QStringList titlesOf(const LegalDoc &doc)
{
    QStringList titles;
    for (const LegalSection &section : doc.sections)
        titles << section.title;
    return titles;
}

// The intro, then each section's title and body.
QStringList textsOf(const LegalDoc &doc)
{
    QStringList texts{doc.intro};
    for (const LegalSection &section : doc.sections)
        texts << section.title << section.body;
    return texts;
}

// The body of the section numbered `number`, counted from 1 as the titles are.
const QString &bodyOf(const LegalDoc &doc, int number)
{
    return doc.sections.at(number - 1).body;
}

// Whole lists are compared, so a missing, extra, renamed or moved section fails. The number is
// part of the title text and has to be changed along with the position.
TEST(LegalDocSections, StandUnderTheirHeadingsInReadingOrder)
{
    const QStringList terms{
        u"1. 서비스 소개"_s,
        u"2. 가입과 계정"_s,
        u"3. 내가 올린 내용"_s,
        u"4. 하지 말아야 할 일"_s,
        u"5. 신고와 차단, 이용 제한"_s,
        u"6. AI 캡처"_s,
        u"7. 개발자 후원"_s,
        u"8. 서비스의 변경과 중단"_s,
        u"9. 탈퇴"_s,
        u"10. 책임의 한계"_s,
        u"11. 약관의 변경"_s,
        u"12. 문의"_s,
    };
    const QStringList privacy{
        u"1. 모으는 정보"_s,
        u"2. 쓰는 목적"_s,
        u"3. 보관 기간과 지우는 방법"_s,
        u"4. 다른 사람에게 주는 경우"_s,
        u"5. 맡기는 곳과 해외로 나가는 정보"_s,
        u"6. 이용자의 권리"_s,
        u"7. 이용 연령"_s,
        u"8. 쿠키·광고·위치"_s,
        u"9. 안전하게 지키는 방법"_s,
        u"10. 개인정보 보호 담당"_s,
        u"11. 이 방침이 바뀔 때"_s,
    };
    EXPECT_EQ(titlesOf(termsDoc()), terms);
    EXPECT_EQ(titlesOf(privacyDoc()), privacy);
}

TEST(LegalDocSections, PrivacyGroupsWhatItCollectsUnderFiveBracketedHeadings)
{
    // Matches a line that is nothing but one bracketed heading: "[a]" counts, "[a] b" does not.
    static const QRegularExpression heading(u"^\\[[^\\]]+\\]$"_s);
    const QStringList lines = bodyOf(privacyDoc(), 1).split(u'\n');
    ASSERT_FALSE(lines.isEmpty());
    // The first line must be a heading, so that no item stands outside a group.
    EXPECT_TRUE(heading.match(lines.first()).hasMatch()) << lines.first().toStdString();
    EXPECT_EQ(lines.filter(heading).size(), 5);
}

TEST(LegalDocEffectiveDate, ClosesEachDocumentAfterABlankLine)
{
    ASSERT_TRUE(kEffectiveDate.isValid()) << VELTO_TEST_LEGAL_EFFECTIVE_DATE;
    // The locale is fixed, so the result does not depend on the machine. M and d print without a
    // leading zero: month 3 is 3, not 03.
    const QString line =
        u"시행일: "_s + QLocale(QLocale::Korean, QLocale::SouthKorea).toString(kEffectiveDate, u"yyyy년 M월 d일"_s);
    for (const auto &[name, doc] : bothDocs()) {
        EXPECT_TRUE(doc.sections.last().body.endsWith(u"\n\n"_s + line)) << name;
        // Together with the check above, a count of one means that the date line stands at the end
        // and nowhere else.
        EXPECT_EQ(textsOf(doc).join(u'\n').count(u"시행일: "_s), 1) << name;
    }
}

TEST(LegalDocSupportAddress, IsTheConfiguredOneEverywhere)
{
    static const QRegularExpression address(u"[^\\s()@]+@[^\\s()@]+"_s);
    for (const auto &[name, doc] : bothDocs()) {
        for (const QString &text : textsOf(doc)) {
            for (const QRegularExpressionMatch &match : address.globalMatch(text))
                EXPECT_EQ(match.captured(), kSupportEmail) << name << ": " << text.toStdString();
        }
    }
}

// The test above passes when a document has no address at all; this one requires it in the
// sections where a reader needs it.
TEST(LegalDocSupportAddress, StandsWhereTheDocumentsSendTheReader)
{
    const std::tuple<const char *, const LegalDoc &, int> cases[] = {
        {"terms: reports", termsDoc(), 5},
        {"terms: questions", termsDoc(), 12},
        {"privacy: rights", privacyDoc(), 6},
        {"privacy: age", privacyDoc(), 7},
        {"privacy: person in charge", privacyDoc(), 10},
    };
    for (const auto &[what, doc, number] : cases)
        EXPECT_TRUE(bodyOf(doc, number).contains(kSupportEmail)) << what;
}

TEST(LegalDocText, KeepsThePromisesTheProgramMakesElsewhere)
{
    // Sentences other screens point at: the sign-up agreement, the deletion grace period, the
    // operator and the public bodies a user can turn to.
    const std::tuple<const char *, const LegalDoc &, int, QString> cases[] = {
        {"terms: age agreement", termsDoc(), 2, u"\"만 14세 이상이에요\""_s},
        {"privacy: age agreement", privacyDoc(), 7, u"\"만 14세 이상이에요\""_s},
        {"terms: where to leave", termsDoc(), 9, u"\"설정 > 내 계정\""_s},
        {"terms: grace period", termsDoc(), 9, u"3일(72시간)"_s},
        {"privacy: grace period", privacyDoc(), 3, u"3일(72시간)"_s},
        // The backend's hourly job erases an account and its files within the hour after the 72.
        {"terms: erased within the hour, files too", termsDoc(), 9, u"3일(72시간)이 지나면 한 시간 안에"_s},
        {"terms: photo files", termsDoc(), 9, u"사진 파일까지"_s},
        {"privacy: erased within the hour", privacyDoc(), 3, u"3일(72시간)이 지나면 한 시간 안에"_s},
        {"privacy: photo files", privacyDoc(), 3, u"사진 파일도 함께 지워요"_s},
        {"privacy: rights, erased within the hour", privacyDoc(), 6, u"3일(72시간)이 지나고 한 시간 안에"_s},
        {"privacy: consent withdrawn", privacyDoc(), 6, u"\"설정 > AI 캡처\""_s},
        {"privacy: keep signed in", privacyDoc(), 8, u"\"로그인 유지\""_s},
        {"privacy: operator", privacyDoc(), 10, u"벨토 운영자"_s},
        {"privacy: report centre", privacyDoc(), 10, u"118 (privacy.kisa.or.kr)"_s},
        {"privacy: mediation committee", privacyDoc(), 10, u"1833-6972 (www.kopico.go.kr)"_s},
    };
    // The words are matched exactly, spaces and quotation marks included, so rewording a sentence
    // in a document means changing its case here as well.
    for (const auto &[what, doc, number, words] : cases)
        EXPECT_TRUE(bodyOf(doc, number).contains(words)) << what;
}

TEST(LegalDocText, LeavesNoPlaceholderOrStrayMark)
{
    const QString forbidden[] = {u"{"_s, u"}"_s, u"TODO"_s, u"XXX"_s, u"@VELTO"_s, u"\t"_s, u"\r"_s};
    // Finds marks such as %1, which QString::arg leaves in the text when an argument is missing.
    static const QRegularExpression argumentMark(u"%\\d"_s);
    for (const auto &[name, doc] : bothDocs()) {
        for (const QString &text : textsOf(doc)) {
            // An empty text ends the test at once, while the marks below are all reported.
            ASSERT_FALSE(text.isEmpty()) << name;
            for (const QString &mark : forbidden)
                EXPECT_FALSE(text.contains(mark)) << name << ": " << mark.toStdString() << " in " << text.toStdString();
            EXPECT_FALSE(text.contains(argumentMark)) << name << ": " << text.toStdString();
        }
    }
}

// The pattern looks only at the start of a line, so a hyphen within a sentence is fine. "• word"
// passes; "•word", a bullet with two spaces and "- word" fail.
TEST(LegalDocText, WritesListsAndParagraphsOneWay)
{
    // A list line starts with "• " and one word; a blank line alone separates paragraphs.
    static const QRegularExpression badBullet(u"(^|\\n)(•(?! \\S)|[-*] )"_s);
    for (const auto &[name, doc] : bothDocs()) {
        for (const QString &text : textsOf(doc)) {
            // No text may begin or end with white space, so spacing between sections is not part
            // of the text.
            EXPECT_EQ(text, text.trimmed()) << name;
            // Three line breaks in a row would be two blank lines.
            EXPECT_FALSE(text.contains(u"\n\n\n"_s)) << name << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(u" \n"_s)) << name << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(badBullet)) << name << ": " << text.toStdString();
        }
    }
}

} // namespace
} // namespace velto
