#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

#include <optional>

namespace velto {

// The input bar's round send button with its upward arrow. Disabled it keeps its colours faded
// over the bar rather than the toolkit's grey, so that it reads as the same button at rest.
class SendButton : public Pressable
{
    Q_OBJECT

public:
    struct Colors {
        std::optional<QColor> fill;
        std::optional<QColor> ink;
        // What the button stands on.
        std::optional<QColor> bar;

        friend bool operator==(const Colors &, const Colors &) = default;
    };

    explicit SendButton(QWidget *parent = nullptr);

    void setColors(const Colors &colors);
    [[nodiscard]] QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colors m_colors;
};

} // namespace velto
