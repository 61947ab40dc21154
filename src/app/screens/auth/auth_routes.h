#pragma once

#include "widgets/frame/screen_action.h"

#include <QString>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

enum class TermsKind;

// The moves between the signed-out pages. Pages of the flow replace one another; the terms are
// pushed over the page that opens them, which keeps its state.
ScreenAction openTerms(QWidget *from, TermsKind kind);
ScreenAction openEmailSignIn(QWidget *from, state::Container *container);
ScreenAction replaceWithSignIn(QWidget *page, state::Container *container, QString email);
ScreenAction replaceWithSignUp(QWidget *page, state::Container *container);
ScreenAction replaceWithCheckMail(QWidget *page, state::Container *container, QString email);

} // namespace velto
