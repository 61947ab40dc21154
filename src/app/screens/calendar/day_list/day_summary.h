#pragma once

#include <QDate>
#include <QWidget>

namespace velto {

class ProgressRing;
class TextView;

// The day's progress on the wide panel: a ring of done entries and "5개 중 2개 마쳤어요" with what is
// left, or a word of praise when all are done.
class DaySummary : public QWidget
{
    Q_OBJECT

public:
    DaySummary(const QDate &day, int done, int total, QWidget *parent = nullptr);

    [[nodiscard]] QString headline() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextView *m_headline;
};

} // namespace velto
