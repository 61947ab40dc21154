/*
 * Builds the capture service from the signed-in user and the backend client, and derives the
 * status from that service, so a change of user renews both. The clipboard source depends on the
 * system facilities instead.
 */
#include "capture_providers.h"

#include "data/backend/supabase_client.h"
#include "providers/account/account_providers.h"
#include "providers/photos/photo_providers.h"
#include "services/capture/supabase_capture_service.h"

namespace velto {

namespace {

// Being a coroutine, it delivers the missing service as a failed task rather than throwing at the
// caller. The service is taken by value and so stays alive until its answer is in.
[[nodiscard]] QCoro::Task<CaptureStatus> statusFrom(std::shared_ptr<CaptureService> service)
{
    if (!service)
        throw CaptureException(CaptureErrorKind::unavailable);
    co_return co_await service->status();
}

} // namespace

const state::Provider<std::shared_ptr<CaptureService>> captureServiceProvider =
    state::provider<std::shared_ptr<CaptureService>>(
        "captureServiceProvider", [](state::Ref &ref) -> std::shared_ptr<CaptureService> {
            // The id is not handed on; watching it is what rebuilds the service when the user
            // changes.
            const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
            backend::SupabaseClient *client = ref.watch(backendClientProvider);
            if (!userId || client == nullptr)
                return nullptr;
            return std::make_shared<SupabaseCaptureService>(*client);
        });

const state::AsyncProvider<CaptureStatus> captureStatusProvider = state::asyncProvider<CaptureStatus>(
    "captureStatusProvider", [](state::Ref &ref) { return statusFrom(ref.watch(captureServiceProvider)); },
    {.autoDispose = true, .retry = false});

const state::Provider<std::shared_ptr<ClipboardImages>> clipboardImagesProvider =
    state::provider<std::shared_ptr<ClipboardImages>>("clipboardImagesProvider", [](state::Ref &ref) {
        return std::shared_ptr<ClipboardImages>(
            std::make_shared<PasteboardClipboardImages>(ref.watch(systemFacilitiesProvider).clipboardImages));
    });

} // namespace velto
