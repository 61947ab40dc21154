#pragma once

#include <QString>

namespace velto::test {

// Texts of users and friends at the longest the program lets them be, or, where nothing limits
// them, as long as a person might make them, for renders and for checks that nothing widens its
// column or is cut without an ellipsis.
namespace longTexts {

// A theme's name: twelve characters at most.
inline const QString themeName = QStringLiteral("주말아침운동과스트레칭들");
// A nickname: ten characters at most.
inline const QString nickname = QStringLiteral("가나다라마바사아자차");
// A group room's name: thirty characters at most, as a rename allows.
inline const QString groupName = QStringLiteral("주말마다함께모여산에오르는우리동네등산모임과뒤풀이친구들모두");
// An entry's title has no limit; this one runs over several lines of a tile.
inline const QString title =
    QStringLiteral("분기 결산 보고서 초안 검토 회의 및 다음 분기 마케팅 예산 편성을 위한 부서별 의견 취합");
// A title without a space in it, as a pasted address is.
inline const QString unbrokenTitle = QStringLiteral("https://calendar.example.com/shared/plans/2025/03/12/morning");

// A day memo: five hundred characters at most.
[[nodiscard]] inline QString dayMemo()
{
    const QString sentence = QStringLiteral("아침에 한강을 따라 걷고 돌아오는 길에 빵집에 들러 식빵과 우유를 샀다. ");
    return sentence.repeated(500 / sentence.size() + 1).left(500);
}

// An entry's memo has no limit either.
[[nodiscard]] inline QString entryMemo()
{
    return QStringLiteral("준비물: 노트북, 충전기, 지난 분기 자료 출력본 세 부, 회의실 예약 확인. ")
        .repeated(4)
        .trimmed();
}

} // namespace longTexts

} // namespace velto::test
