#pragma once

#include <QWidget>

namespace velto {

// Someone who is not a friend yet: a 42-px disc in the chip colour with the first character of the
// name, or "?", in the soft ink.
class InitialDisc : public QWidget
{
    Q_OBJECT

public:
    static constexpr int size = 42;

    explicit InitialDisc(const QString &name, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_sign;
};

} // namespace velto
