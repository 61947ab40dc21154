#pragma once

#include "mark_glyphs.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace velto {

// A day mark's glyph on a disc or a rounded tile. The four marks below differ only in these.
class MarkShape : public QWidget
{
    Q_OBJECT

public:
    enum class Shape { disc, tile };

    MarkShape(MarkGlyph glyph, Shape shape, double size, QWidget *parent = nullptr);

    // The ring around a disc; none for tiles.
    [[nodiscard]] virtual std::optional<QColor> ringColor() const = 0;
    // The ink of its halo where it is placed over a photo to stand on it (standingOnPhotoHalo).
    [[nodiscard]] QColor haloInk() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The colour of the disc or tile.
    [[nodiscard]] QColor fill() const;

    MarkGlyph m_glyph;
    Shape m_shape;
    double m_size;
};

// The birthday disc: the cake on the birthday colour, ringed in the page's background.
class BirthdayBadge : public MarkShape
{
    Q_OBJECT

public:
    explicit BirthdayBadge(double size, QWidget *parent = nullptr);

    [[nodiscard]] std::optional<QColor> ringColor() const override;
};

// The birthday tile: the cake on a rounded square of the birthday colour.
class BirthdayTile : public MarkShape
{
    Q_OBJECT

public:
    explicit BirthdayTile(double size = 24, QWidget *parent = nullptr);

    [[nodiscard]] std::optional<QColor> ringColor() const override { return std::nullopt; }
};

// The memo disc, ringed in the given colour or the page's background.
class MemoBadge : public MarkShape
{
    Q_OBJECT

public:
    MemoBadge(double size, std::optional<QColor> ring = std::nullopt, QWidget *parent = nullptr);

    void setRingColor(const std::optional<QColor> &ring);
    [[nodiscard]] std::optional<QColor> ringColor() const override;

private:
    std::optional<QColor> m_ring;
};

// The memo tile.
class MemoTile : public MarkShape
{
    Q_OBJECT

public:
    explicit MemoTile(double size, QWidget *parent = nullptr);

    [[nodiscard]] std::optional<QColor> ringColor() const override { return std::nullopt; }
};

} // namespace velto
