#pragma once

#include "models/capture_item.h"
#include "widgets/desktop/pressable.h"

#include <functional>

class QHBoxLayout;

namespace velto {

// One found event in the review: its tick, number, title and tag, when and where, the text it
// was read from when it wants a look, and an edit button until it is saved. A tap ticks it when
// it can be saved.
class CaptureResultCard : public Pressable
{
    Q_OBJECT

public:
    CaptureResultCard(const CaptureItem &item, int number, bool highlighted, std::function<void()> edit,
                      QWidget *parent = nullptr);

    // "10월 24일 토 · 오후 2시 – 오후 3시 30분 · 성수 카페".
    [[nodiscard]] static QString whenText(const CaptureCandidate &candidate);
    // What the evidence box says, empty when it has nothing to say.
    [[nodiscard]] static QString evidenceText(const CaptureCandidate &candidate);
    // The tag shown beside the title, empty for none.
    [[nodiscard]] static QString tagFor(const CaptureItem &item);
    [[nodiscard]] static bool needsCheck(const CaptureItem &item);

    // The card shown again for the same candidate: a tick or the highlight only repaints it.
    void setData(const CaptureItem &item, int number, bool highlighted);
    // Only the border changes: the card stays, and with it what the pointer is over.
    void setHighlighted(bool highlighted);
    [[nodiscard]] const CaptureItem &item() const { return m_item; }
    // Its place in the list, from 1.
    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] bool isHighlighted() const { return m_highlighted; }

Q_SIGNALS:
    void hovered(bool inside);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void fill();

    CaptureItem m_item;
    int m_number;
    bool m_highlighted;
    std::function<void()> m_edit;
    QHBoxLayout *m_frame;
    QWidget *m_content = nullptr;
    QWidget *m_circle = nullptr;
    // A pressable's own, while the card can be ticked.
    Qt::FocusPolicy m_focusPolicy = Qt::NoFocus;
};

} // namespace velto
