/*
 * Fades out a snapshot of a widget from a child laid on top of it. The snapshot is taken during
 * the call, so crossFade() has to come before the change it is to soften. The overlay belongs to
 * the widget and deletes itself when the animation ends.
 */
#include "cross_fade.h"

#include "widgets/motion/reduced_motion.h"

#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

namespace velto {

namespace {

class FadingPicture final : public QWidget
{
public:
    // The new child is still hidden while the picture is taken, so it is not in it. An earlier
    // overlay still fading is, so a second fade starts from the blend on screen.
    FadingPicture(QWidget *over, std::chrono::milliseconds duration) : QWidget(over), m_picture(over->grab())
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // While the old picture is still whole, what lies beneath is hidden and need not be drawn.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(over->rect());
        auto *fade = new QVariantAnimation(this);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(static_cast<int>(duration.count()));
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_opacity = value.toDouble();
            // Below full opacity the widget beneath shows through, so Qt has to paint it again.
            setAttribute(Qt::WA_OpaquePaintEvent, m_opacity >= 1);
            update();
        });
        connect(fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        raise();
        show();
        // Started last, once the connections are in place, so that no change of value and no
        // finish is missed.
        play(fade);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    double m_opacity = 1.0;
};

} // namespace

void crossFade(QWidget *widget, std::chrono::milliseconds duration)
{
    if (!widget->isVisible() || widget->size().isEmpty())
        return;
    new FadingPicture(widget, duration);
}

} // namespace velto
