#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace velto {

// The plan's time on the gauge: a raised accent box with grips at its ends when it is wide
// enough. Its shadow is a sibling beneath it, so that the box keeps its own size.
class GaugeMarker : public QWidget
{
    Q_OBJECT

public:
    static constexpr int markerHeight = 24;

    explicit GaugeMarker(QWidget *parent = nullptr);

    // The border's colour; the theme's surface when none.
    void setBorder(const std::optional<QColor> &border);
    [[nodiscard]] bool hasGrips() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_border;
};

// The soft shadow under the marker, reaching beyond it.
class GaugeMarkerShadow : public QWidget
{
    Q_OBJECT

public:
    explicit GaugeMarkerShadow(QWidget *parent = nullptr);

    // Lies under a marker of this geometry.
    void follow(const QRect &marker);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The bubble's text, one line, centred and cut where the bubble ends.
class GaugeBubbleLabel : public QWidget
{
    Q_OBJECT

public:
    explicit GaugeBubbleLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// The speech bubble over the marker with the plan's time in it; its pointer aims at the
// marker's middle.
class GaugeBubble : public QWidget
{
    Q_OBJECT

public:
    static constexpr int bubbleHeight = 30;

    explicit GaugeBubble(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setPointer(double pointer);
    [[nodiscard]] double pointer() const { return m_pointer; }
    [[nodiscard]] GaugeBubbleLabel *label() const { return m_label; }
    // The font of the text, at the theme's text scale: what the bubble's width is measured with.
    [[nodiscard]] static QFont labelFont(const QWidget *widget);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    GaugeBubbleLabel *m_label;
    double m_pointer = 12;
};

} // namespace velto
