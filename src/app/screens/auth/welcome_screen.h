#pragma once

#include "widgets/frame/page.h"

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class TextView;

// The first page a signed-out user sees: the rising logo, the name and tagline, the social
// buttons, the way in by e-mail and the note on the terms.
class WelcomeScreen : public Page
{
    Q_OBJECT

public:
    explicit WelcomeScreen(state::Container &container, QWidget *parent = nullptr);

    // A notice above the buttons (key "auth-notice"), such as the server being out of reach;
    // empty: none.
    void setNotice(const QString &notice);

protected:
    void paintBackground(QPainter &painter) override;

private:
    state::Container &m_container;
    TextView *m_notice;
};

} // namespace velto
