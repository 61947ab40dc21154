#pragma once

#include "base/task_launcher.h"
#include "models/tour_registry.h"
#include "models/tour_step.h"
#include "providers/shell/tour_providers.h"
#include "screens/shell/tour_overlay.h"
#include "support/gui/pointer.h"
#include "support/gui/render_look.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_card.h"
#include "widgets/tour/tour_geometry.h"
#include "widgets/tour/tour_scope.h"
#include "widgets/tour/tour_scrim.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace velto::test {

// A tab's guided tour over a screen test's window, in each of the four looks. The window shows the
// tab's screen alone; the fixture lays the tour over it as the home shell does over the tab.
template <typename ScreenFixture>
class TourRenderTest : public ScreenFixture, public ::testing::WithParamInterface<RenderLook>
{
protected:
    // Shows every step of the tab's tour whose control is on screen, as the help page's replay does,
    // whatever the stored switch and seen steps, and writes each step to the renders folder as
    // "tour-<tab>-<n>-<step><look>". Checks that each step cut its own control out of the dimming
    // and that its card stands whole in the window with the step's texts. Gives the ids shown.
    QStringList renderTour(const QString &tab)
    {
        TourOverlay *overlay = overlayTours();
        TourController &controller = this->container().notifier(tourControllerProvider);
        launchTask(controller.replay(tab));
        launchTask(controller.maybeStart(tab));
        this->settle();
        QStringList shown;
        while (this->container().read(tourControllerProvider).active()) {
            const TourState tour = this->container().read(tourControllerProvider);
            const TourStep step = *tour.step();
            SCOPED_TRACE(step.id.toStdString());
            shown.append(step.id);
            expectCutOut(*overlay, step);
            (void)this->render(
                QStringLiteral("tour-%1-%2-%3%4").arg(tab).arg(tour.index + 1).arg(step.id, GetParam().suffix()));
            controller.next();
            this->settle();
        }
        return shown;
    }

private:
    // The window becomes the tour's scope and gets the overlay on top.
    TourOverlay *overlayTours()
    {
        QWidget *window = this->m_window.get();
        setTourScope(window, this->container().read(tourRegistryProvider));
        auto *overlay = new TourOverlay(this->container(), window);
        overlay->setGeometry(window->rect());
        return overlay;
    }

    // The control's box in the overlay, of a control in a scroll area only the part in its view.
    [[nodiscard]] static QRectF shownPart(const TourOverlay &overlay, const QWidget &control)
    {
        const auto inOverlay = [&overlay](const QWidget &widget) {
            return QRectF(QPointF(overlay.mapFromGlobal(widget.mapToGlobal(QPoint()))), QSizeF(widget.size()));
        };
        QRectF box = inOverlay(control);
        for (const QWidget *at = control.parentWidget(); at != nullptr; at = at->parentWidget()) {
            const auto *area = qobject_cast<const QAbstractScrollArea *>(at);
            if (area == nullptr || area->verticalScrollBar()->maximum() == 0)
                continue;
            const QRectF view = inOverlay(*area->viewport());
            return box.intersects(view) ? box.intersected(view) : box;
        }
        return box;
    }

    void expectCutOut(const TourOverlay &overlay, const TourStep &step)
    {
        const auto *control =
            qobject_cast<const QWidget *>(this->container().read(tourRegistryProvider)->contextOf(step.id));
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(overlay.target().has_value());
        EXPECT_EQ(*overlay.target(), tourGeometry::hole(shownPart(overlay, *control), QSizeF(overlay.size())));
        EXPECT_TRUE(overlay.rect().contains(overlay.card()->geometry()));
        ASSERT_TRUE(overlay.scrim()->hole().has_value());
        EXPECT_FALSE(QRectF(overlay.card()->geometry()).intersects(*overlay.scrim()->hole()))
            << "the card never stands over the hole";
        const auto *title = findByKey<TextView>(&overlay, QStringLiteral("tour-title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), step.title);
        const QWidget *howTo = findByKey(&overlay, QStringLiteral("tour-howto"));
        ASSERT_NE(howTo, nullptr);
        EXPECT_EQ(howTo->isVisibleTo(&overlay), step.detail.has_value());
    }
};

} // namespace velto::test
