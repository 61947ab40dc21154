#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace velto {

class TourRegistry;

// Makes a widget a target of the guided tour under its own key (its objectName): registered in the
// tour scope around it while it is shown, and under its new key when the key changes. A widget
// that only some layouts show is therefore found only where it is shown.
class TourMark final : public QObject
{
    Q_OBJECT

public:
    // The mark lives as the widget's child.
    static void on(QWidget *target);
    ~TourMark() override;

    // Registers again in the scope around the widget now, for a scope set after it was shown.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TourMark(QWidget *target);
    void enter();
    void leave();

    QWidget *m_target;
    // Where it is registered, and under which key; none while it is not.
    std::shared_ptr<TourRegistry> m_registry;
    QString m_id;
};

} // namespace velto
