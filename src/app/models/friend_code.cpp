/*
 * Cleans typed text down to the characters after the prefix, and cuts a code in two for display.
 * The prefix and the cleaning take the word from the same function, so a change there reaches
 * both.
 */
#include "friend_code.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString friendCodeWord()
{
    return u"TOVAK"_s;
}

QString friendCodePrefix()
{
    return friendCodeWord() + u'-';
}

QString cleanFriendCodeInput(const QString &text)
{
    QString code;
    const QString upper = text.toUpper();
    for (const QChar character : upper) {
        if (!character.isSpace())
            code.append(character);
    }
    // Works on text already upper-cased and without spaces: "tovak - a1b2" is "TOVAK-A1B2" here
    // and ends as "A1B2".
    if (code.startsWith(friendCodeWord())) {
        code.remove(0, friendCodeWord().size());
        if (code.startsWith(u'-'))
            code.remove(0, 1);
    }
    QString kept;
    for (const QChar character : std::as_const(code)) {
        if (kept.size() == kFriendCodeLength)
            break;
        if ((character >= u'A' && character <= u'Z') || (character >= u'0' && character <= u'9'))
            kept.append(character);
    }
    return kept;
}

FriendCodeParts splitFriendCode(const QString &code)
{
    const qsizetype hyphen = code.indexOf(u'-');
    if (hyphen <= 0)
        return {code, {}};
    return {code.left(hyphen), code.mid(hyphen)};
}

} // namespace velto
