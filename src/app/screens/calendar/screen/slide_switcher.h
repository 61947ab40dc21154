#pragma once

#include "base/scheduler.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>

namespace velto {

// Switches between the user's calendar and a friend's sideways: the new view slides in by its full
// width from the side the direction names (1 from the right, -1 from the left) while the old one
// leaves towards the other, both clipped to the switcher. Frames follow the scheduler's clock, so
// tests move the slide on virtual time; with reduced motion the switch is immediate. The switcher
// is as tall as the view it shows.
class SlideSwitcher : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds duration{280};

    explicit SlideSwitcher(Scheduler &scheduler, QWidget *parent = nullptr);

    // Shows `view` under `key` in its place, taking it. The first view, and any view while the
    // switcher is hidden, appears without a slide; the view that leaves goes once it is out.
    void switchTo(const QString &key, QWidget *view, int direction);

    [[nodiscard]] const QString &currentKey() const { return m_key; }
    [[nodiscard]] QWidget *current() const { return m_current; }
    // The view on its way out; none once the slide is over.
    [[nodiscard]] QWidget *leaving() const { return m_leaving; }
    [[nodiscard]] int direction() const { return m_direction; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step();
    void place();
    void endSlide();

    Scheduler &m_scheduler;
    QString m_key;
    int m_direction = 1;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_leaving;
    QDateTime m_started;
    double m_progress = 1;
    Timer m_frames;
    Timer m_end;
};

} // namespace velto
