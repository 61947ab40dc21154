/*
 * Stores both marks as dynamic properties on the controls themselves, so no list has to be kept in
 * step when a widget is deleted; the two lookups share one search.
 */
#include "route_keys.h"

#include <QAbstractButton>
#include <QVariant>

namespace velto {

namespace {

constexpr char kOpeningFocus[] = "veltoOpeningFocus";
constexpr char kEnterButton[] = "veltoEnterButton";

// The first widget of `content`, itself included, that carries the mark and is shown in it.
template <typename W>
[[nodiscard]] W *markedIn(const QWidget *content, const char *mark)
{
    if (content == nullptr)
        return nullptr;
    QList<W *> candidates = content->findChildren<W *>();
    if (auto *self = qobject_cast<W *>(const_cast<QWidget *>(content)))
        candidates.prepend(self);
    for (W *candidate : candidates) {
        // isVisibleTo leaves out whether `content` itself is shown, so the search also works
        // before the route is on screen.
        if (candidate->property(mark).toBool() && (candidate == content || candidate->isVisibleTo(content)))
            return candidate;
    }
    return nullptr;
}

} // namespace

void setOpeningFocus(QWidget *control)
{
    control->setProperty(kOpeningFocus, true);
}

QWidget *openingFocusIn(const QWidget *content)
{
    QWidget *control = markedIn<QWidget>(content, kOpeningFocus);
    // A disabled first match gives none, without trying a later marked one.
    return control != nullptr && control->isEnabled() ? control : nullptr;
}

void setEnterButton(QAbstractButton *button)
{
    button->setProperty(kEnterButton, true);
}

QAbstractButton *enterButtonIn(const QWidget *content)
{
    return markedIn<QAbstractButton>(content, kEnterButton);
}

} // namespace velto
