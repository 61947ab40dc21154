#pragma once

#include "models/chat_style.h"
#include "whole_record.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where the chat look is kept between runs, once for every account on the computer.
class ChatStylePrefs
{
public:
    virtual ~ChatStylePrefs() = default;

    // Never fails: anything wrong with the store gives the look with nothing set.
    [[nodiscard]] virtual QCoro::Task<ChatStyle> load() = 0;
    // The change from the look `before` to `after`: writes or removes the keys whose values
    // differ, as one write, and leaves the others as the store has them, since another instance
    // of the program may have changed those. Whether the store holds them.
    [[nodiscard]] virtual QCoro::Task<bool> save(ChatStyle before, ChatStyle after) = 0;
};

// The look in the preference store: three ARGB integers and a picture's file name. A value of
// the wrong type under any key spoils the whole look.
class SharedChatStylePrefs final : public ChatStylePrefs
{
public:
    // Colours, unsigned ARGB, are kept as whole numbers.
    static inline const PrefField<qint64> backgroundKey{QStringLiteral("chat_style_background")};
    static inline const PrefField<qint64> mineKey{QStringLiteral("chat_style_mine")};
    static inline const PrefField<qint64> theirsKey{QStringLiteral("chat_style_theirs")};
    static inline const PrefField<QString> backgroundImageKey{QStringLiteral("chat_style_bg_image")};

    [[nodiscard]] QCoro::Task<ChatStyle> load() override;
    [[nodiscard]] QCoro::Task<bool> save(ChatStyle before, ChatStyle after) override;
};

} // namespace velto
