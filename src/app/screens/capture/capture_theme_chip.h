#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

#include <optional>

namespace velto {

// A colour to give new events: its dot and name, bordered in its colour when chosen. Without a
// colour it is the "none" choice, an empty ring.
class CaptureThemeChip : public Pressable
{
    Q_OBJECT

public:
    CaptureThemeChip(const QString &name, std::optional<QColor> color, bool selected, QWidget *parent = nullptr);

    // The chip shown again: it stays, and with it the focus.
    void setData(const QString &name, std::optional<QColor> color, bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont nameFont() const;

    std::optional<QColor> m_color;
    bool m_selected;
};

} // namespace velto
