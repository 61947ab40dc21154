#pragma once

#include <QWidget>

namespace velto {

// The title of a plan card: the medium title style, extra-bold, in at most three lines, the last
// cut with an ellipsis.
class PlanCardTitle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumLines = 3;

    explicit PlanCardTitle(const QString &title, QWidget *parent = nullptr);

    // The lines shown at the width given.
    [[nodiscard]] QStringList linesAt(int width) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont titleFont() const;
    [[nodiscard]] double lineHeight() const;

    QString m_title;
};

} // namespace velto
