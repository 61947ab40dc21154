/*
 * Tells the user what analysing the held pictures will do, in three ticked lines: how many are
 * read, that events are kept only after being confirmed, and how many uses are left today. The
 * numbers are worked out once in the constructor, so a change in them needs a new card. The piece
 * function at the end pairs those numbers with a builder for the card.
 */
#include "capture_confirm_card.h"

#include "capture_piece.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kLine{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr TextLook kStrong{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, {}, QFont::ExtraBold};
constexpr double kRadius = 16;

// A line led by a ticked disc; its parts alternate plain and strong, starting plain.
QLayout *confirmLine(const QStringList &parts)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    // A radius of 11 on a side of 22 makes a full circle, and margins of 4 leave exactly the 14 px
    // the icon needs.
    auto *disc = new Panel({.fill = &VeltoColors::accentSoft, .radius = 11});
    disc->setFixedSize(22, 22);
    auto *discLine = new QHBoxLayout(disc);
    discLine->setContentsMargins(4, 4, 4, 4);
    discLine->addWidget(new IconView(Icon::check, 14, &VeltoColors::accent));
    line->addWidget(disc);
    line->addSpacing(10);
    for (int i = 0; i < parts.size(); ++i) {
        // A skipped empty part still counts in the alternation, so a leading empty string makes
        // the line start strong.
        if (!parts[i].isEmpty())
            line->addWidget(new TextView(parts[i], i % 2 == 0 ? kLine : kStrong));
    }
    line->addStretch(1);
    return line;
}
} // namespace

CaptureConfirmCard::CaptureConfirmCard(const CaptureVm &vm, QWidget *parent) : QWidget(parent)
{
    setObjectName(u"capture-confirm"_s);
    const int held = int(vm.images.size());
    const int remaining = vm.remaining();
    // With 5 left and 2 held this gives 3; with 1 left and 3 held it stops at 0. The qMax keeps
    // the upper bound from falling below the lower one, which std::clamp requires, should the
    // remaining count be negative.
    const int after = std::clamp(remaining - held, 0, qMax(0, remaining));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    column->addLayout(confirmLine({QString(), u"%1장"_s.arg(held), u"을 읽어 일정을 찾아요"_s}));
    column->addLayout(confirmLine({u"찾은 일정은 확인한 뒤에만 담겨요"_s}));
    column->addLayout(confirmLine({u"쓰고 나면 오늘 "_s, u"%1장"_s.arg(after), u" 남아요"_s}));
}

void CaptureConfirmCard::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.paper);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

KeyedItem captureConfirmPiece(const CaptureVm &vm)
{
    // The pair holds the two values the card's text depends on. The builder keeps its own copy of
    // the state, so it can run after the caller's is gone.
    return capturePiece(u"confirm"_s, std::pair(vm.images.size(), vm.remaining()),
                        [vm] { return new CaptureConfirmCard(vm); });
}

} // namespace velto
