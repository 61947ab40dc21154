#pragma once

#include "safety_service.h"

namespace velto {

namespace backend {
class SupabaseClient;
} // namespace backend

// The safety service over the backend project's procedures; it keeps nothing.
class SupabaseSafetyService final : public SafetyService
{
public:
    // The client outlives the service.
    explicit SupabaseSafetyService(backend::SupabaseClient &client) : m_client(client) {}

    [[nodiscard]] QCoro::Task<QList<BlockedUser>> blocks() override;
    [[nodiscard]] QCoro::Task<> block(QString userId) override;
    [[nodiscard]] QCoro::Task<> unblock(QString userId) override;
    [[nodiscard]] QCoro::Task<> reportUser(QString userId, ReportReason reason, bool alsoBlock,
                                           QString detail) override;
    [[nodiscard]] QCoro::Task<> reportMessage(QString messageId, ReportReason reason, bool alsoBlock,
                                              QString detail) override;

private:
    // A procedure whose answer is not read, through the safety failure mapping.
    [[nodiscard]] QCoro::Task<> call(const QString &procedure, const QJsonObject &params);
    [[nodiscard]] QCoro::Task<> report(const QString &procedure, const QString &subjectKey, const QString &subject,
                                       ReportReason reason, bool alsoBlock, const QString &detail);

    backend::SupabaseClient &m_client;
};

} // namespace velto
