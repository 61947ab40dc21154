/*
 * Prepares memo texts for storage and converts between dates and their text keys. Keys are written
 * zero-padded, and are read back piece by piece, with malformed pieces reported by exceptions.
 */
#include "day_photo.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString ContentVisibility::description(const QString &visibility)
{
    return visibility == everyone ? u"친구가 볼 수 있는 사진으로 담아요"_s : u"나만 볼 수 있어요"_s;
}

QString noteTextForSaving(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.size() <= kNoteTextLimit)
        return trimmed;
    // If the unit at index 499 opens a surrogate pair, its second half lies past the cut, so only
    // 499 units are kept.
    const bool splitsPair = trimmed.at(kNoteTextLimit - 1).isHighSurrogate();
    trimmed.truncate(splitsPair ? kNoteTextLimit - 1 : kNoteTextLimit);
    return trimmed;
}

QString dayKey(const QDateTime &dateTime)
{
    return dayKey(dateTime.date());
}

QString dayKey(const QDate &date)
{
    return u"%1-%2-%3"_s.arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

namespace {

int decimalPiece(QStringView piece)
{
    // Checked digit by digit because toInt also takes signs and surrounding spaces. An empty piece
    // fails as well.
    bool ok = !piece.isEmpty();
    for (const QChar c : piece)
        ok = ok && c >= u'0' && c <= u'9';
    // toInt clears ok on overflow, so a too long run of digits throws too.
    const int value = ok ? piece.toInt(&ok) : 0;
    if (!ok)
        throw std::invalid_argument("day key piece is not a decimal number");
    return value;
}

} // namespace

QDate parseDayKey(const QString &key)
{
    const QList<QStringView> pieces = QStringView(key).split(u'-');
    QList<int> numbers;
    for (const QStringView piece : pieces)
        numbers.append(decimalPiece(piece));
    // Comes after every piece was read, so "2026-x" throws invalid_argument, not out_of_range.
    // Pieces past the third must be numbers but are otherwise ignored.
    if (numbers.size() < 3)
        throw std::out_of_range("day key has fewer than three pieces");
    // Built from the first of the year so that out-of-range months and days roll over.
    return QDate(numbers[0], 1, 1).addMonths(numbers[1] - 1).addDays(numbers[2] - 1);
}

} // namespace velto
