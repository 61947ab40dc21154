/*
 * Makes the container for chat tests, in which one cell says who is signed in. The user id
 * provider follows that cell and the chat and safety providers look up the fakes of that user, so
 * moving the cell moves the graph to another user.
 */
#include "chat_provider_fixture.h"

namespace velto::test {

const state::NotifierProvider<Cell<std::optional<QString>>> signedInCell =
    state::notifierProvider<Cell<std::optional<QString>>>("signedInCell");

std::unique_ptr<state::Container> ChatProviderTest::makeChatContainer(std::vector<state::Override> more)
{
    // The service overrides look into the fixture's tables whenever they are built, so the
    // container must not outlive the fixture. A user without a fake gets a null service, as when
    // signed out.
    std::vector<state::Override> overrides{
        state::overrideWith(signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(signedInCell); }),
        state::overrideWith(chatServiceProvider,
                            [this](state::Ref &ref) -> std::shared_ptr<ChatService> {
                                const std::optional<QString> user = ref.watch(signedInUserIdProvider);
                                return user ? chats.value(*user) : nullptr;
                            }),
        state::overrideWith(safetyServiceProvider,
                            [this](state::Ref &ref) -> std::shared_ptr<SafetyService> {
                                const std::optional<QString> user = ref.watch(signedInUserIdProvider);
                                return user ? safeties.value(*user) : nullptr;
                            }),
        state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(prefs)),
    };
    // Added last so that a test's own overrides win, for example other chat prefs.
    for (state::Override &override : more)
        overrides.push_back(std::move(override));
    return makeContainer(std::move(overrides));
}

} // namespace velto::test
