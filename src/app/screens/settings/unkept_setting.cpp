/*
 * Reports in a page's message bar that a change was not stored or a picture not loaded. The
 * coroutines await the save and then hand its result to the plain functions, which pick the words;
 * success stays silent.
 */
#include "unkept_setting.h"

#include "providers/photos/photo_providers.h"
#include "widgets/feedback/message_bar.h"

#include <QWidget>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

void sayUnkept(QWidget *page)
{
    MessageBar::of(page)->show(u"설정을 저장하지 못했어요. 다시 켜면 이전 설정으로 돌아가요"_s);
}

ScreenAction tellUnkept(QWidget *page, QCoro::Task<bool> saving)
{
    // Named first (GCC 12, see HACKING.md).
    const bool kept = co_await std::move(saving);
    if (!kept)
        sayUnkept(page);
}

void tellPictureSaved(QWidget *page, std::optional<PictureSaved> saved)
{
    switch (saved.value_or(PictureSaved::kept)) {
    case PictureSaved::kept:
        return;
    case PictureSaved::settingUnkept:
        sayUnkept(page);
        return;
    case PictureSaved::pictureUnkept:
        MessageBar::of(page)->show(u"사진을 불러오지 못했어요."_s);
        return;
    }
}

ScreenAction tellPictureSaved(QWidget *page, QCoro::Task<PictureSaved> saving)
{
    const PictureSaved saved = co_await std::move(saving);
    // The bare value converts to an optional, which selects the plain overload above and not this
    // coroutine again.
    tellPictureSaved(page, saved);
}

} // namespace velto
