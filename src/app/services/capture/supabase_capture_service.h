#pragma once

#include "capture_service.h"

namespace velto {

namespace backend {
class SupabaseClient;
} // namespace backend

// The capture service over the backend project: the procedures "ai_status" and "ai_set_consent"
// and the server function "hyper-handler". It keeps nothing but the client.
class SupabaseCaptureService final : public CaptureService
{
public:
    // The client outlives the service.
    explicit SupabaseCaptureService(backend::SupabaseClient &client) : m_client(client) {}

    [[nodiscard]] QCoro::Task<CaptureStatus> status() override;
    [[nodiscard]] QCoro::Task<> setConsent(bool agree) override;
    [[nodiscard]] QCoro::Task<CaptureResult> analyze(QByteArray jpeg, QDateTime now) override;

private:
    backend::SupabaseClient &m_client;
};

} // namespace velto
