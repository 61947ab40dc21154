#pragma once

#include "widgets/frame/page.h"

class QVBoxLayout;

namespace velto {

class LinkButton;
class ScrollPane;

// The frame of the signed-out forms: the back bar on top, a scrolling column of the form under
// it and, when given, a footer line at the bottom. While the form runs on under the back bar or
// the footer, a line marks that edge, so that a heading cut there reads as passing under the bar.
class AuthFormPage : public Page
{
    Q_OBJECT

public:
    // Wide enough for every form while the text lines stay readable on a wide window.
    static constexpr int formWidth = 480;

    explicit AuthFormPage(QWidget *parent = nullptr);

protected:
    [[nodiscard]] QVBoxLayout *form() const;
    // The form's two opening lines: the heading and, 8 px under it, the lead, 24 px above what follows.
    void addHeading(const QString &heading, const QString &lead);
    // The footer: the sentence followed by the link, centred, 14 px above the bottom edge.
    void setFooter(const QString &sentence, LinkButton *link);

private:
    void showEdges();

    ScrollPane *m_scroll;
    QWidget *m_topEdge;
    QWidget *m_bottomEdge = nullptr;
};

} // namespace velto
