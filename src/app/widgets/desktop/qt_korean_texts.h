#pragma once

#include <QTranslator>

namespace velto {

// Korean for the texts Qt draws for the program that Qt's own Korean file leaves in English: the
// kinds of entries in its file dialog and the warnings the dialog gives. Installed after Qt's
// file, it is asked first and answers only for those.
class QtKoreanTexts : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    [[nodiscard]] QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                                    int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace velto
