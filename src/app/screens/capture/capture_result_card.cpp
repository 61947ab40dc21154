/*
 * Shows one candidate as a row of child widgets, while the card itself paints the surface, border
 * and tick beneath them. fill() builds the children from m_item, and setData() calls it again only
 * when their content differs, so a tick costs no more than a repaint. The static helpers hold the
 * wording and the rule for what needs a check; fill() and paintEvent() share needsCheck(), so the
 * tag, the evidence box and the border agree. Saved outranks duplicate, and duplicate outranks
 * needing a check.
 */
#include "capture_result_card.h"

#include "capture_number_badge.h"
#include "models/free_day.h"
#include "models/friend.h"
#include "models/korean_format.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/panel.h"
#include "widgets/shared_line.h"
#include "widgets/text_view.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 16;
constexpr int kCircle = 24;
constexpr int kBadge = 20;
constexpr double kDuplicateOpacity = 0.6;
constexpr TextLook kTitle{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::ExtraBold};
constexpr TextLook kWhen{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kEvidence{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};

// The tag's text on its own colour at 18 %.
QWidget *tagView(const QString &label, QColor VeltoColors::*color)
{
    auto *tag = new Panel({.fill = ThemeColor(color, 0.18), .radius = 7});
    auto *line = new QHBoxLayout(tag);
    line->setContentsMargins(7, 2, 7, 2);
    line->addWidget(new TextView(label, {&AppTextTheme::bodySmall, color, 11.5, QFont::ExtraBold}));
    return tag;
}
} // namespace

QString CaptureResultCard::whenText(const CaptureCandidate &candidate)
{
    const QString day = candidate.date
                            ? QLocale(QLocale::Korean, QLocale::SouthKorea).toString(*candidate.date, u"M월 d일 ddd"_s)
                            : u"날짜 미정"_s;
    // This text also stands when the event is not marked all day but has no start. An end without
    // a start is not shown.
    QString time = u"하루 종일"_s;
    if (!candidate.allDay && candidate.startMinutes) {
        time = koreanClock(*candidate.startMinutes);
        if (candidate.endMinutes)
            time += u" – "_s + koreanClock(*candidate.endMinutes);
    }
    // An empty place counts as none, so the line does not end in a bare separator.
    const QString place = candidate.place && !candidate.place->isEmpty() ? u" · "_s + *candidate.place : QString();
    return day + u" · "_s + time + place;
}

QString CaptureResultCard::evidenceText(const CaptureCandidate &candidate)
{
    // Without evidence the reason stands alone, or the result is empty if that is missing too.
    // With evidence, the reason follows the quote after an arrow, or the quote stands alone.
    if (candidate.evidence.isEmpty())
        return candidate.checkReason.value_or(QString());
    const QString quoted = u"“"_s + candidate.evidence + u"”"_s;
    return candidate.checkReason ? quoted + u" → "_s + *candidate.checkReason : quoted;
}

bool CaptureResultCard::needsCheck(const CaptureItem &item)
{
    // The candidate's own flag stays set after saving; here it is overruled once the item is saved
    // or found to be a duplicate.
    return item.candidate.needsCheck && !item.saved && !item.duplicate;
}

QString CaptureResultCard::tagFor(const CaptureItem &item)
{
    // The first match wins: an item both saved and duplicate is tagged as saved. fill() picks the
    // tag's colour in the same order, so the two have to change together.
    if (item.saved)
        return u"담았어요"_s;
    if (item.duplicate)
        return u"이미 있어요"_s;
    if (needsCheck(item))
        return u"확인 필요"_s;
    return {};
}

// The edit callback must be callable, since the edit button runs it without checking for an empty
// function.
CaptureResultCard::CaptureResultCard(const CaptureItem &item, int number, bool highlighted, std::function<void()> edit,
                                     QWidget *parent)
    : Pressable(parent), m_item(item), m_number(number), m_highlighted(highlighted), m_edit(std::move(edit)),
      m_frame(new QHBoxLayout(this))
{
    // The tick is painted from the item's selected flag, not from the button's own checked state.
    setCheckable(false);
    // Not a button's fixed size: a long title or place would widen the list, and wrapped lines
    // need the height their width gives them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_frame->setContentsMargins(0, 0, 0, 0);
    // Read before fill(), which may set the card to no focus; read later, a card that starts out
    // unselectable could not get its focus policy back.
    m_focusPolicy = focusPolicy();
    fill();
}

void CaptureResultCard::setData(const CaptureItem &item, int number, bool highlighted)
{
    // Applied before the early return, or a change of the highlight alone would be lost.
    setHighlighted(highlighted);
    if (item == m_item && number == m_number)
        return;
    // The selected flag is left out on purpose. A field newly shown by fill() has to be compared
    // here too, or the card keeps widgets built from the old value.
    const bool sameContent = number == m_number && item.candidate == m_item.candidate && item.saved == m_item.saved &&
                             item.duplicate == m_item.duplicate;
    m_item = item;
    m_number = number;
    // A tick only changes what is painted; the card and what the pointer is over stay.
    if (!sameContent) {
        // This deletes the tick's placeholder as well, so m_circle dangles until fill() sets it
        // again; the two calls belong together. fill() reads m_item and m_number, which is why
        // they are replaced first.
        delete m_content;
        fill();
    }
    update();
}

void CaptureResultCard::fill()
{
    const CaptureItem &item = m_item;
    const CaptureCandidate &candidate = item.candidate;
    setAccessibleName(candidate.title);
    // A card that cannot be ticked is left out of the tab order; the stored policy returns once it
    // can be.
    setFocusPolicy(item.selectable() ? m_focusPolicy : Qt::NoFocus);
    m_content = new QWidget;
    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(14, 14, 10, 14);
    row->setSpacing(12);
    // An empty placeholder that only reserves the tick's room. paintEvent() looks up its position
    // and draws the tick there, and clicks on it go to the card.
    auto *circle = new QWidget;
    circle->setObjectName(u"candidate-check-"_s + candidate.id);
    circle->setFixedSize(kCircle, kCircle);
    circle->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(circle, 0, Qt::AlignTop);
    m_circle = circle;

    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    auto *first = new QHBoxLayout;
    first->setSpacing(8);
    first->addWidget(new CaptureNumberBadge(m_number, kBadge));
    auto *title = new TextView(candidate.title, kTitle);
    title->setElided(true);
    title->setToolTipOwner(this);
    // The title takes the spare width and is cut short when there is too little, leaving room for
    // the tag.
    first->addWidget(title, 1);
    if (const QString tag = tagFor(item); !tag.isEmpty()) {
        QColor VeltoColors::*color = item.saved       ? &VeltoColors::positive
                                     : item.duplicate ? &VeltoColors::inkMuted
                                                      : &VeltoColors::highlight;
        QWidget *shown = tagView(tag, color);
        shown->setObjectName(u"candidate-tag-"_s + candidate.id);
        first->addWidget(shown);
    }
    column->addLayout(first);
    auto *when = new TextView(whenText(candidate), kWhen);
    when->setWrapped(true);
    column->addWidget(when);
    if (needsCheck(item)) {
        const QString evidence = evidenceText(candidate);
        // A candidate can need a check with neither evidence nor reason; the box is then left out,
        // while the mark below is still added.
        if (!evidence.isEmpty()) {
            auto *box = new Panel({.fill = &VeltoColors::paper, .radius = 10});
            box->setObjectName(u"candidate-evidence-"_s + candidate.id);
            auto *boxLine = new QVBoxLayout(box);
            boxLine->setContentsMargins(10, 8, 10, 8);
            auto *text = new TextView(evidence, kEvidence);
            text->setWrapped(true);
            boxLine->addWidget(text);
            column->addWidget(box);
        }
        // Draws nothing and has no size: a named object that exists just while the item needs a
        // check.
        auto *mark = new QWidget;
        mark->setObjectName(u"candidate-check-badge-"_s + candidate.id);
        mark->setFixedSize(0, 0);
        column->addWidget(mark);
    }
    row->addLayout(column, 1);
    // A duplicate can still be edited; only a saved item loses the button.
    if (!item.saved) {
        auto *button = new IconButton(
            Icon::edit, u"수정해서 담기"_s,
            {.size = 34, .iconSize = 17, .ink = &VeltoColors::inkSoft, .fill = ThemeColor(&VeltoColors::chipFill)});
        button->setObjectName(u"candidate-edit-"_s + candidate.id);
        connect(button, &QAbstractButton::clicked, this, [this] { m_edit(); });
        row->addWidget(button, 0, Qt::AlignTop);
    }
    // The content has no parent until here; adding it to the frame's layout gives it to the card,
    // which then owns it.
    m_frame->addWidget(m_content);
    // The effect fades the whole card, its painted parts and children alike. Qt deletes the former
    // effect when another or null is set, so a duplicate that gets saved returns to full strength.
    if (item.duplicate && !item.saved) {
        auto *faded = new QGraphicsOpacityEffect(this);
        faded->setOpacity(kDuplicateOpacity);
        setGraphicsEffect(faded);
    } else {
        setGraphicsEffect(nullptr);
    }
}

void CaptureResultCard::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void CaptureResultCard::enterEvent(QEnterEvent *event)
{
    Pressable::enterEvent(event);
    Q_EMIT hovered(true);
}

void CaptureResultCard::leaveEvent(QEvent *event)
{
    Pressable::leaveEvent(event);
    Q_EMIT hovered(false);
}

void CaptureResultCard::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen border(theme->dividerColor, 1);
    // The highlight wins over the check border when both apply.
    if (m_highlighted)
        border = QPen(colors.accent, 1.6);
    else if (needsCheck(m_item))
        border = QPen(withOpacity(colors.highlight, 0.7), 1.6);
    // A stroke runs along the middle of its path, so a 1.6 border is moved in by 0.8 to stay whole
    // inside the card.
    const double inset = border.widthF() / 2;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
    painter.fillPath(shape, theme->colorScheme.surface);
    // Hover and press show only on a card that a tap can tick.
    if (m_item.selectable())
        paintStates(painter, shape, theme->colorScheme.onSurface);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    // The tick: filled when saved or ticked, else an empty ring, fainter when it cannot be ticked.
    const QRectF box = QRectF(QRect(m_circle->mapTo(this, QPoint()), m_circle->size())).adjusted(1, 1, -1, -1);
    if (m_item.saved || m_item.selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.accent);
        painter.drawEllipse(box);
        // The mark is 15 square, so its corner lies 7.5 up and left of the circle's centre.
        const QRectF mark(box.center() - QPointF(7.5, 7.5), QSizeF(15, 15));
        paintIcon(painter, Icon::check, mark, friendInk(colors.accent));
    } else {
        // The box is 22 wide inside the 24 placeholder, so the ring's outer 0.8 still fits.
        painter.setPen(QPen(withOpacity(colors.inkMuted, m_item.selectable() ? 0.7 : 0.35), 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
    }
}

} // namespace velto
