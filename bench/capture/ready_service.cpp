/*
 * Answers without reading the picture: candidates are built from a running number, which
 * m_answered carries on from one analyze to the next.
 */
#include "ready_service.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

QCoro::Task<CaptureStatus> ReadyService::status()
{
    co_return CaptureStatus{.consented = true, .used = 0, .dailyLimit = m_dailyLimit};
}

CaptureCandidate ReadyService::candidateAt(int n, QDate today) const
{
    // Stacks the boxes down the picture: with 6 a picture, n = 8 gives row 2/6, so y is 0.34 and h
    // 0.12, ending above the next box at 0.49.
    const double row = double(n % m_perPicture) / m_perPicture;
    return CaptureCandidate{
        .id = u"candidate-%1"_s.arg(n),
        .title = u"주간 회의 %1 · 3층 대회의실에서 분기 계획 정리"_s.arg(n + 1),
        .date = today.addDays(n % 20),
        .startMinutes = 9 * 60 + (n % 8) * 60,
        .endMinutes = 10 * 60 + (n % 8) * 60,
        .place = n % 3 == 0 ? std::optional<QString>(u"강남역 2번 출구"_s) : std::nullopt,
        .evidence = u"다음 주 %1일 오전에 회의 있어요, 자료 미리 봐 주세요"_s.arg(n % 28 + 1),
        .needsCheck = n % 5 == 0,
        .checkReason = n % 5 == 0 ? std::optional<QString>(u"시간이 흐릿해요"_s) : std::nullopt,
        .box = CaptureBox{.x = 0.08, .y = 0.04 + row * 0.9, .w = 0.8, .h = 0.9 / m_perPicture * 0.8},
    };
}

QCoro::Task<CaptureResult> ReadyService::analyze(QByteArray, QDateTime now)
{
    CaptureResult result;
    // With m_perPicture 0 this never reaches candidateAt, which divides by it; with 6, the third
    // picture gets 12 to 17.
    for (int i = 0; i < m_perPicture; ++i)
        result.candidates.append(candidateAt(m_answered * m_perPicture + i, now.date()));
    ++m_answered;
    co_return result;
}

} // namespace velto::bench
