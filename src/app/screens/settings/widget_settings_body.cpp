/*
 * Fills the widget settings page with a single wrapped text and offers nothing to set; the object
 * names let the page and its text be found from outside.
 */
#include "widget_settings_body.h"

#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kTextLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

} // namespace

WidgetSettingsBody::WidgetSettingsBody(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"widget-settings"_s);
    auto *text = new TextView(
        u"바탕화면 위젯은 지금 맥에서 쓸 수 있어요.\n윈도우·갤럭시·아이폰 위젯은 준비하고 있어요."_s, kTextLook);
    text->setObjectName(u"widget-unsupported"_s);
    text->setWrapped(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(text);
}

} // namespace velto
