#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

#include <optional>

namespace velto {

// A box of text with rounded corners on the chip fill: the editor's date and time buttons.
class OutlineButton : public Pressable
{
    Q_OBJECT

public:
    explicit OutlineButton(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The date card's top row: a calendar icon, the date line and the time tag.
class DateRow : public Pressable
{
    Q_OBJECT

public:
    explicit DateRow(QWidget *parent = nullptr);

    void show(const QString &dateLine, const QString &tag, bool timed);

    [[nodiscard]] QSize sizeHint() const override { return {240, 44}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 44}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_tag;
    bool m_timed = false;
};

// A circle of the event colour at 18 % with a dot of the full colour in it.
class TitleDot : public QWidget
{
    Q_OBJECT

public:
    explicit TitleDot(QWidget *parent = nullptr);
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// The line under the title: thin in the divider colour, thicker in the error colour.
class TitleLine : public QWidget
{
    Q_OBJECT

public:
    explicit TitleLine(QWidget *parent = nullptr);
    void setError(bool error);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_error = false;
};

// One colour theme to choose: its swatch (a dashed ring for none) and its name below.
class ColorChoice : public Pressable
{
    Q_OBJECT

public:
    // None: the "없음" choice.
    ColorChoice(const QString &name, std::optional<QColor> color, QWidget *parent = nullptr);
    void setChosen(bool chosen);

    [[nodiscard]] QSize sizeHint() const override { return {68, 76}; }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] QFont nameFont() const;
    [[nodiscard]] QRectF nameBox() const;
    // A name too long for the choice is cut with an ellipsis and shown whole as its tooltip.
    void showWholeNameWhenCut();

    std::optional<QColor> m_color;
};

} // namespace velto
