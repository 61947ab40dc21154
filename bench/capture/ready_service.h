#pragma once

#include "services/capture/capture_service.h"

namespace velto::bench {

// Consented with room for `dailyLimit` pictures, answering at once with `perPicture` dated
// candidates for each picture, each with its box on the picture; the analysis itself is never
// what a capture benchmark times.
class ReadyService final : public CaptureService
{
public:
    ReadyService(int dailyLimit, int perPicture) : m_dailyLimit(dailyLimit), m_perPicture(perPicture) {}

    [[nodiscard]] QCoro::Task<CaptureStatus> status() override;
    [[nodiscard]] QCoro::Task<> setConsent(bool) override { co_return; }
    [[nodiscard]] QCoro::Task<CaptureResult> analyze(QByteArray, QDateTime now) override;

    // The `n`th candidate of a run made on `today`, counted over all pictures.
    [[nodiscard]] CaptureCandidate candidateAt(int n, QDate today) const;

private:
    int m_dailyLimit;
    int m_perPicture;
    int m_answered = 0;
};

} // namespace velto::bench
