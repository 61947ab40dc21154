#include "tour_anchor.h"

#include "tour_mark.h"

#include <QEvent>
#include <QVBoxLayout>

namespace velto {

namespace {

[[nodiscard]] bool isHiddenOnPurpose(const QWidget &widget)
{
    return widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

TourAnchor::TourAnchor(const QString &name, QWidget *child, QWidget *parent) : QWidget(parent), m_child(child)
{
    setObjectName(name);
    setSizePolicy(child->sizePolicy());
    const bool hidden = isHiddenOnPurpose(*child);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // Never larger than the child either, so that the tour points at the child's box alone.
    box->setSizeConstraint(QLayout::SetMinAndMaxSize);
    box->addWidget(child);
    if (hidden) {
        child->hide();
        follow(false);
    }
    child->installEventFilter(this);
    TourMark::on(this);
}

QWidget *TourAnchor::takeChild()
{
    QWidget *child = m_child;
    m_child = nullptr;
    if (child != nullptr) {
        child->removeEventFilter(this);
        layout()->removeWidget(child);
        child->setParent(nullptr);
    }
    return child;
}

bool TourAnchor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_child && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        follow(event->type() == QEvent::ShowToParent);
    return false;
}

void TourAnchor::follow(bool shown)
{
    if (!shown)
        hide();
    else if (parentWidget() != nullptr)
        show();
    else
        // Not yet placed: shown with whatever it is put into, as any new widget.
        setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

} // namespace velto
