/*
 * Puts the support address into a legal document's texts and closes its last section with the
 * effective date.
 */
#include "legal_doc_builder.h"

#include "legal_config.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

LegalDoc buildLegalDoc(QString intro, QList<LegalSection> sections)
{
    // The date line goes onto the last section, so there must be one; the assertion acts only in
    // debug builds.
    Q_ASSERT(!sections.isEmpty());
    const QString supportEmail = QString::fromUtf8(legal_config::supportEmail);
    const auto fill = [&supportEmail](QString &text) { text.replace("{support}"_L1, supportEmail); };
    fill(intro);
    for (LegalSection &section : sections) {
        fill(section.title);
        fill(section.body);
    }
    sections.last().body += u"\n\n시행일: %1년 %2월 %3일"_s.arg(legal_config::effectiveYear)
                                .arg(legal_config::effectiveMonth)
                                .arg(legal_config::effectiveDay);
    return LegalDoc{.intro = std::move(intro), .sections = std::move(sections)};
}

} // namespace velto
