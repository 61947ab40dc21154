#pragma once

#include "widgets/motion/animated.h"

#include <QWidget>

#include <optional>

namespace velto {

class TextView;

// A short notice on the soft accent with an information icon. The room it takes grows as a notice
// comes and shrinks as it goes; the text stays while it shrinks.
class NoticeBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds glide{150};

    explicit NoticeBox(QWidget *parent = nullptr);

    void setNotice(const std::optional<QString> &notice);
    [[nodiscard]] std::optional<QString> notice() const { return m_notice; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int fullHeight() const;

    std::optional<QString> m_notice;
    TextView *m_text;
    Animated<double> m_presence;
};

} // namespace velto
