#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// The sign-in services offered beside e-mail. None is connected yet: their buttons say so.
enum class SocialProvider { kakao, apple, google };

// Shows "곧 연결될 예정이에요" in place of the message on screen; what every social button does.
void onSocialSignInTap(const QWidget *context);

// A full-width button in the provider's colours with its glyph and label (key "social-" and the
// provider's name).
class SocialWideButton : public Pressable
{
    Q_OBJECT

public:
    explicit SocialWideButton(SocialProvider provider, QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SocialProvider m_provider;
};

// A 52-pixel disc in the provider's colours with its glyph (key "social-round-" and the name).
class SocialRoundButton : public Pressable
{
    Q_OBJECT

public:
    explicit SocialRoundButton(SocialProvider provider, QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {52, 52}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SocialProvider m_provider;
};

} // namespace velto
