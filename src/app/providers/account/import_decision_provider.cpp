/*
 * Defines the provider that creates a SharedImportDecisionPrefs and hands it out as a shared
 * ImportDecisionPrefs.
 */
#include "import_decision_provider.h"

namespace velto {

const state::Provider<std::shared_ptr<ImportDecisionPrefs>> importDecisionPrefsProvider =
    state::provider<std::shared_ptr<ImportDecisionPrefs>>(
        "importDecisionPrefsProvider", [](state::Ref &) { return std::make_shared<SharedImportDecisionPrefs>(); });

} // namespace velto
