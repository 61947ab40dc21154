/*
 * Runs one share from start to message for both texts and pictures. Each shareOrSay overload
 * supplies its own failure wording and passes on to a shared coroutine template, which awaits the
 * sharer and then shows one of two messages.
 */
#include "share_or_say.h"

#include "widgets/feedback/message_bar.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Parameters are taken by value because the coroutine outlives the caller's statement: its frame
// must own them across the co_await. An exception other than ShareFailure leaves the coroutine
// before any message is shown.
template <typename Sharer>
ScreenAction shareThenSay(QWidget *screen, std::shared_ptr<Sharer> sharer, std::optional<QString> item, QString shared,
                          QString failed)
{
    bool done = false;
    if (sharer && item) {
        try {
            co_await sharer->share(std::move(*item));
            done = true;
        } catch (const ShareFailure &failure) {
            // Told below in the screen's own words, like having no sharer at all.
            qInfo("velto: nothing took the shared item (%s)", failure.what());
        }
    }
    showMessage(screen, done ? shared : failed);
}

} // namespace

ScreenAction shareOrSay(QWidget *screen, std::shared_ptr<TextSharer> sharer, QString text, QString shared)
{
    return shareThenSay(screen, std::move(sharer), std::optional(std::move(text)), std::move(shared),
                        u"공유하지 못했어요. 다시 시도해 주세요"_s);
}

ScreenAction shareOrSay(QWidget *screen, std::shared_ptr<PhotoSharer> sharer, std::optional<QString> path,
                        QString shared)
{
    return shareThenSay(screen, std::move(sharer), std::move(path), std::move(shared), u"사진을 공유하지 못했어요"_s);
}

} // namespace velto
