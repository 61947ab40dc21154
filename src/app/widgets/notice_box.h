#pragma once

#include "theme/text_look.h"

#include <QMargins>
#include <QWidget>

namespace velto {

class TextView;

// How a notice box looks where it stands: its ground, its information mark and its text.
struct NoticeLook {
    ThemeColor fill;
    ThemeColor mark;
    TextLook text;
    int markSize = 16;
    double radius = 12;
    QMargins padding{12, 10, 12, 10};
    // One line ending in an ellipsis; otherwise the text wraps.
    bool oneLine = false;
};

namespace noticeLooks {

// Advice on what works better, on a faint highlight.
inline constexpr NoticeLook advice{
    .fill = {&VeltoColors::highlight, 0.16},
    .mark = &VeltoColors::highlight,
    .text = {&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13},
    .markSize = 18,
    .radius = 14,
};
// What the program changed by itself, on the highlight.
inline constexpr NoticeLook change{
    .fill = {&VeltoColors::highlight, 0.25},
    .mark = &AppColorScheme::onSurface,
    .text = {&AppTextTheme::bodySmall, &AppColorScheme::onSurface},
};
// A correction of what was entered, on the soft accent.
inline constexpr NoticeLook correction{
    .fill = &VeltoColors::accentSoft,
    .mark = &VeltoColors::accent,
    .text = {&AppTextTheme::bodySmall, &VeltoColors::accent},
    .padding = {12, 12, 12, 12},
    .oneLine = true,
};

} // namespace noticeLooks

// A short notice on a rounded ground, led by an information mark.
class NoticeBox : public QWidget
{
    Q_OBJECT

public:
    NoticeBox(const QString &text, const NoticeLook &look, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const;
    void setText(const QString &text);
    [[nodiscard]] TextView *textView() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NoticeLook m_look;
    TextView *m_text;
};

} // namespace velto
