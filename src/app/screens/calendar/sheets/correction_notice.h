#pragma once

#include "widgets/motion/animated.h"

#include <QWidget>

#include <optional>

namespace velto {

class NoticeBox;

// A notice of a correction in a notice box. The room it takes grows as a notice comes and shrinks
// as it goes; the text stays while it shrinks.
class CorrectionNotice : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{150};

    explicit CorrectionNotice(QWidget *parent = nullptr);

    void setNotice(const std::optional<QString> &notice);
    [[nodiscard]] std::optional<QString> notice() const { return m_notice; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int fullHeight() const;

    std::optional<QString> m_notice;
    NoticeBox *m_box;
    Animated<double> m_presence;
};

} // namespace velto
