/*
 * Lays a chevron button against the left edge and, when it is pressed, pops the nearest navigator
 * if that has a page to pop.
 */
#include "auth_back_bar.h"

#include "widgets/buttons/icon_button.h"
#include "widgets/frame/navigator.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

AuthBackBar::AuthBackBar(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 0);
    auto *back = new IconButton(Icon::chevronLeft, u"뒤로"_s, IconButton::Look{.size = 48, .iconSize = 30});
    back->setObjectName(u"auth-back"_s);
    row->addWidget(back);
    row->addStretch();
    connect(back, &IconButton::clicked, this, [this] {
        // Looked up at each press, so the bar can be built before it stands in a navigator.
        Navigator *navigator = Navigator::of(this);
        if (navigator != nullptr && navigator->canPop())
            navigator->maybePop();
    });
}

} // namespace velto
