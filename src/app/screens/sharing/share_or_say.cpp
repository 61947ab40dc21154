#include "share_or_say.h"

#include "widgets/feedback/message_bar.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

ScreenAction shareOrSay(QWidget *screen, std::shared_ptr<TextSharer> sharer, QString text, QString shared)
{
    bool done = false;
    if (sharer) {
        try {
            co_await sharer->share(std::move(text));
            done = true;
        } catch (const ShareFailure &failure) {
            // Told below in the screen's own words, like having no sharer at all.
            qInfo("velto: nothing took the shared text (%s)", failure.what());
        }
    }
    showMessage(screen, done ? shared : u"공유하지 못했어요. 다시 시도해 주세요"_s);
}

ScreenAction shareOrSay(QWidget *screen, std::shared_ptr<PhotoSharer> sharer, std::optional<QString> path,
                        std::function<QString(const SharedFile &)> told)
{
    SharedFile where;
    if (sharer && path) {
        try {
            where = co_await sharer->share(std::move(*path));
        } catch (const ShareFailure &failure) {
            // Told below in the screen's own words, like having no sharer at all.
            qInfo("velto: nothing took the shared file (%s)", failure.what());
        }
    }
    showMessage(screen, told(where));
}

} // namespace velto
