#pragma once

#include "models/tour_state.h"

#include <QWidget>

class QVBoxLayout;

namespace velto {

class Pressable;
class ScrollPane;
class StadiumButton;
class TextButton;
class TextView;

// The guided tour's card beside the control it explains: where the tour stands ("2 / 5"), a pill
// when it shows only new steps, the step's title, body and "이렇게 해요" box, and the buttons to go
// back, on and out. Under its height limit it grows with its texts; at the limit the texts scroll.
class TourCard : public QWidget
{
    Q_OBJECT

public:
    explicit TourCard(QWidget *parent = nullptr);

    // Shows the step the tour stands at; nothing changes for an inactive tour.
    void setState(const TourState &state);
    // Its buttons in the order Tab visits them.
    [[nodiscard]] QList<Pressable *> buttons() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

Q_SIGNALS:
    void nextRequested();
    void backRequested();
    void skipRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextView *m_progress;
    QWidget *m_newBadge;
    TextButton *m_skip;
    ScrollPane *m_texts;
    TextView *m_title;
    TextView *m_body;
    QWidget *m_howTo;
    TextView *m_detail;
    TextButton *m_back;
    StadiumButton *m_next;
};

} // namespace velto
