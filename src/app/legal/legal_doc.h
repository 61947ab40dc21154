#pragma once

#include <QList>
#include <QString>

namespace velto {

// One section of a legal document: a numbered heading ("1. 서비스 소개") and its text. The body
// keeps its line breaks: list lines start with "• " and a blank line separates paragraphs.
struct LegalSection {
    QString title;
    QString body;
};

// A legal document as the terms screen shows it: the introduction, then the sections in reading
// order. The last section ends with the line "시행일: " and the day the text takes effect.
struct LegalDoc {
    QString intro;
    QList<LegalSection> sections;
};

// The terms of use and the privacy policy, with this build's support address and effective date.
[[nodiscard]] const LegalDoc &termsDoc();
[[nodiscard]] const LegalDoc &privacyDoc();

} // namespace velto
