/*
 * Puts an icon, a few words, a key cap and a closing word in one row that reads as a sentence. The
 * words are chosen once in the constructor, so a change in whether pictures are held needs a new
 * widget.
 */
#include "capture_drop_hint.h"

#include "theme/text_look.h"
#include "widgets/icons/icon_view.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kWords{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};
constexpr TextLook kKeyCap{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 11.5, QFont::ExtraBold};
} // namespace

CaptureDropHint::CaptureDropHint(bool more, QWidget *parent) : QWidget(parent)
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    line->addWidget(new IconView(Icon::image, 18, &VeltoColors::inkMuted));
    // Only this first phrase depends on the flag: true asks for one more picture, false invites
    // dropping here. The rest of the sentence fits both.
    line->addWidget(new TextView(more ? u"한 장 더 끌어다 놓거나"_s : u"여기로 끌어다 놓거나"_s, kWords));
    // The key cap reads the same on every platform.
    auto *cap = new Panel({.fill = &VeltoColors::chipFill, .radius = 6});
    cap->setObjectName(u"capture-paste-label"_s);
    auto *capLine = new QHBoxLayout(cap);
    capLine->setContentsMargins(6, 2, 6, 2);
    capLine->addWidget(new TextView(u"Ctrl+V"_s, kKeyCap));
    line->addWidget(cap);
    line->addWidget(new TextView(u"붙여넣기"_s, kWords));
}

} // namespace velto
