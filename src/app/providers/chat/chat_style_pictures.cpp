#include "chat_style_pictures.h"

#include "chat_style_providers.h"
#include "providers/photos/photo_providers.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] QCoro::Task<PictureSaved> settled(state::Container &container, QCoro::Task<bool> saving, PictureSwap swap)
{
    SettingPictures::Named named = [&container] { return container.read(chatStyleProvider).backgroundImage; };
    return container.read(settingPicturesProvider)->saved(std::move(saving), std::move(swap), std::move(named));
}

[[nodiscard]] QCoro::Task<PictureSaved> savedWithPicture(state::Container &container, const QString &name)
{
    // The look as it is now: it may have changed while the picture came in.
    const ChatStyle current = container.read(chatStyleProvider);
    QCoro::Task<bool> saving =
        container.notifier(chatStyleProvider)
            .update(current.copyWith({.backgroundImage = name, .clearBackground = true}), Unkept::goesBack);
    return settled(container, std::move(saving), {current.backgroundImage, name});
}

} // namespace

QCoro::Task<PictureSaved> storeChatStyle(state::Container &container, const ChatStyle &style)
{
    const std::optional<QString> before = container.read(chatStyleProvider).backgroundImage;
    QCoro::Task<bool> saving = container.notifier(chatStyleProvider).update(style);
    return settled(container, std::move(saving), {before, style.backgroundImage});
}

QCoro::Task<PictureSaved> resetChatStyle(state::Container &container)
{
    const std::optional<QString> before = container.read(chatStyleProvider).backgroundImage;
    QCoro::Task<bool> saving = container.notifier(chatStyleProvider).reset();
    return settled(container, std::move(saving), {before, std::nullopt});
}

QCoro::Task<std::optional<PictureSaved>> takeChatPicture(state::Container &container)
{
    SettingPictures::Save save = [&container](const QString &name) { return savedWithPicture(container, name); };
    return container.read(settingPicturesProvider)->takeIn(u"chat_bg"_s, std::move(save));
}

} // namespace velto
