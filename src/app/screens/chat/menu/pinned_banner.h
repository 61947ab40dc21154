#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

namespace velto {

class IconView;
class TextView;

// The room's notice under the header: a pin, "공지" and the pinned message on one line, on a
// tint of the accent over the page. Pressing it opens the notice.
class PinnedBanner : public Pressable
{
    Q_OBJECT

public:
    explicit PinnedBanner(QWidget *parent = nullptr);

    void setNotice(const QString &text, const QColor &accent, const QColor &page);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_ink;
    IconView *m_pin;
    TextView *m_label;
    TextView *m_text;
    IconView *m_expand;
};

} // namespace velto
