/*
 * Builds the sheet in which an entry is added or changed, around m_form, the working copy of its
 * values. Controls write to the form and refresh() then carries the form back into the widgets;
 * the title and memo fields are the exception and are never written back. Date and time buttons
 * wait for a sheet and leave the form alone when it gives no answer. save() and remove() go
 * through the repository, wait for it to settle and close the route with the outcome, which
 * showEventEditor() hands to its caller.
 */
#include "event_editor.h"

#include "editor_controls.h"
#include "models/korean_format.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/sheets/card_box.h"
#include "screens/calendar/sheets/date_sheet.h"
#include "screens/calendar/sheets/sheet_column.h"
#include "screens/calendar/sheets/soft_pill.h"
#include "screens/calendar/sheets/time_sheet.h"
#include "screens/calendar/themes/theme_manager.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/segmented_control.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/divider_line.h"
#include "widgets/frame/route_keys.h"
#include "widgets/frame/state_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/logo_mark.h"
#include "widgets/motion/height_glide.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/scroll/sideways_strip.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kHeaderHeight = 56;
constexpr int kCardPadding = 14;
constexpr double kCardRadius = 18;
constexpr int kLabelWidth = 60;
constexpr int kTitleSize = 24;

constexpr TextLook kErrorLook{&AppTextTheme::bodySmall, &AppColorScheme::error};
constexpr TextLook kSectionLook{&AppTextTheme::labelLarge, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};
constexpr TextLook kOptionLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};

// The order here is the order of the segments: visibilityIndex() and the picked handler both
// translate between a position in this table and a value.
constexpr std::array<std::pair<EventVisibility::Value, Icon>, 3> kVisibilities{{
    {EventVisibility::everyone, Icon::visibility},
    {EventVisibility::busyOnly, Icon::schedule},
    {EventVisibility::private_, Icon::lock},
}};

const SegmentedLook kVisibilityLook{
    .shows = SegmentedLook::Shows::labelAlone,
    .trackPadding = 3,
    .cardInset = 3,
    .cardShadow = elevations::segment,
    .ink = &VeltoColors::inkSoft,
    .chosenInk = &AppColorScheme::onSurface,
    .weight = QFont::Medium,
    .chosenWeight = QFont::Bold,
    .icon = 15,
    .iconGap = 4,
    .glide = std::chrono::milliseconds(150),
    .curve = QEasingCurve::OutCubic,
};

// Searches the table by the first half of its pairs, so busyOnly gives 1. A value that is not in
// the table would give 3, one past the last segment, so a new visibility needs a row there.
[[nodiscard]] int visibilityIndex(EventVisibility visibility)
{
    return int(std::ranges::find(kVisibilities, EventVisibility::Value(visibility),
                                 &std::pair<EventVisibility::Value, Icon>::first) -
               kVisibilities.begin());
}

[[nodiscard]] QList<SegmentChoice> visibilityChoices()
{
    QList<SegmentChoice> choices;
    for (const auto &[value, icon] : kVisibilities) {
        const EventVisibility visibility(value);
        // The first part is made from the value's name, so each segment can be told apart by a
        // stable key and not by its translated label.
        choices.append({u"editor-visibility-"_s + visibility.name(), icon, visibility.label()});
    }
    return choices;
}

[[nodiscard]] QString visibilityHint(EventVisibility visibility)
{
    switch (visibility) {
    case EventVisibility::everyone:
        return u"친구에게 제목과 시간이 모두 보여요"_s;
    case EventVisibility::busyOnly:
        return u"친구에게는 제목 없이 '바쁨'과 시간만 보여요"_s;
    case EventVisibility::private_:
        // Private shares the return after the switch, which also gives the function a result on
        // every path.
        break;
    }
    return u"친구에게 보이지 않아요"_s;
}

// The 10 px dot before the visibility hint.
class HintDot final : public QWidget
{
public:
    HintDot() { setFixedSize(10, 10); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Looked up at paint time, so the dot takes the colours of the theme in force at each
        // repaint.
        painter.setBrush(velto(this).complementAccent);
        painter.drawEllipse(QRectF(rect()));
    }
};

// Builds one line of the date card: a label of fixed width, so that labels line up from row to
// row, and the control pushed to the right. The row has no parent until the caller puts it into a
// layout.
[[nodiscard]] QWidget *optionRow(const QString &label, QLayout *control)
{
    auto *row = new QWidget;
    row->setMinimumHeight(44);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *name = new TextView(label, kOptionLook);
    name->setFixedWidth(kLabelWidth);
    line->addWidget(name);
    line->addStretch(1);
    line->addLayout(control);
    return row;
}

[[nodiscard]] QWidget *sectionHeader(const QString &label, QWidget *trailing = nullptr)
{
    auto *row = new QWidget;
    row->setFixedHeight(44);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(4, 0, 0, 0);
    // The label takes all spare width, which puts a trailing widget, when there is one, at the
    // right edge.
    line->addWidget(new TextView(label, kSectionLook), 1);
    if (trailing != nullptr)
        line->addWidget(trailing);
    return row;
}

[[nodiscard]] SoftPill *optionPill(const QString &label)
{
    return new SoftPill(label, {.offIcon = Icon::add, .onIcon = Icon::close});
}

// Goes with the answers in remove(): an entry of a series is described as one of several, because
// there the user can also choose to delete them all.
[[nodiscard]] QString deletionText(const Event &event)
{
    const QString quoted = QLatin1Char('"') + event.title + QLatin1Char('"');
    return event.seriesId ? quoted + u" 은(는) 반복해서 만든 일정이에요."_s : quoted + u" 일정이 지워져요."_s;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. m_visibility reads
// m_form, so m_form has to stay declared before it. The body then fills the layouts, connects the
// controls and only at the end subscribes to the themes and calls refresh(), which needs the rows
// and pills to exist.
EventEditor::EventEditor(const EventForm &form, state::Container &container, RouteResult<EditorEnd> route,
                         QWidget *parent)
    : QWidget(parent), m_form(form), m_container(container), m_route(route), m_title(new QLineEdit),
      m_dot(new TitleDot), m_titleLine(new TitleLine), m_titleError(new TextView({}, kErrorLook)),
      m_dateRow(new DateRow), m_dateDivider(new DividerLine(Qt::Horizontal, {.onPage = false})),
      m_endButton(new OutlineButton), m_startTimeButton(new OutlineButton), m_endTimeButton(new OutlineButton),
      m_repeatBlock(new QWidget), m_weekdayRow(new QWidget), m_untilButton(new OutlineButton),
      m_countLine(new TextView({}, kCountLook)), m_dateError(new TextView({}, kErrorLook)),
      m_periodPill(optionPill(u"기간"_s)), m_timePill(optionPill(u"시간"_s)), m_colors(new KeyedList(Qt::Horizontal)),
      m_visibility(new SegmentedControl(kVisibilityLook, visibilityChoices(), visibilityIndex(m_form.visibility))),
      m_visibilityHint(new TextView({}, kHintLook)), m_memo(new QPlainTextEdit)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);

    // Header: close, logo and title, "담기".
    auto *closeButton = new IconButton(Icon::close, u"닫기"_s);
    closeButton->setFixedSize(44, 44);
    connect(closeButton, &QAbstractButton::clicked, this, [this] { m_route.dismiss(); });
    auto *saveButton = new StadiumButton(u"담기"_s, {.padding = 18});
    saveButton->setObjectName(u"editor-save"_s);
    saveButton->setMinimumSize(64, 40);
    connect(saveButton, &QAbstractButton::clicked, this, [this] { save(); });
    setEnterButton(saveButton);
    auto *header = new QHBoxLayout;
    header->addWidget(closeButton);
    header->addStretch(1);
    header->addWidget(new LogoMark(16));
    header->addSpacing(6);
    header->addWidget(new TextView(m_form.isEdit() ? u"일정 수정"_s : u"새 일정"_s, textLooks::sheetTitle));
    header->addStretch(1);
    header->addWidget(saveButton);

    // Title.
    m_title->setObjectName(u"editor-title"_s);
    makeBareLineEdit(m_title);
    // Set before the connection below, so filling in the stored title does not count as an edit.
    m_title->setText(m_form.title);
    m_title->setPlaceholderText(u"무슨 하루인가요?"_s);
    QFont titleFont = theme->font(theme->textTheme.bodyLarge);
    titleFont.setPixelSize(kTitleSize);
    m_title->setFont(titleFont);
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.title = text;
        // The message goes away with the first change to the title. refresh() runs only in that
        // case, so ordinary typing does not bring the whole editor up to date at each key.
        if (m_form.titleError) {
            m_form.titleError.reset();
            refresh();
        }
    });
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_dot);
    titleRow->addSpacing(10);
    titleRow->addWidget(m_title, 1);
    m_titleError->setObjectName(u"editor-title-error"_s);

    // The date card.
    connect(m_dateRow, &QAbstractButton::clicked, this, [this] { pickStartDate(); });
    auto *endLine = new QHBoxLayout;
    endLine->addWidget(m_endButton);
    // This row and m_timeRow are made in the body and not in the initialiser list. refresh() shows
    // and hides both, so it must not run before they are set.
    m_endRow = optionRow(u"끝 날짜"_s, endLine);
    m_endButton->setObjectName(u"editor-end-date"_s);
    connect(m_endButton, &QAbstractButton::clicked, this, [this] { pickEndDate(); });
    auto *timeLine = new QHBoxLayout;
    timeLine->setSpacing(6);
    timeLine->addWidget(m_startTimeButton, 1);
    timeLine->addWidget(new IconView(Icon::arrowForward, 16, &VeltoColors::inkMuted));
    timeLine->addWidget(m_endTimeButton, 1);
    m_timeRow = optionRow(u"시간"_s, timeLine);
    m_startTimeButton->setObjectName(u"editor-start-time"_s);
    m_endTimeButton->setObjectName(u"editor-end-time"_s);
    // Both time buttons open the same sheet for the whole range; the flag only tells it which end
    // was asked for.
    connect(m_startTimeButton, &QAbstractButton::clicked, this, [this] { openTimeSheet(false); });
    connect(m_endTimeButton, &QAbstractButton::clicked, this, [this] { openTimeSheet(true); });

    auto *kinds = new QHBoxLayout;
    kinds->setSpacing(6);
    // A pill's handler writes the kind to the form and nothing else. The pairs kept in m_kinds let
    // refresh() mark the pill that matches, so the marks follow the form.
    for (const RepeatKind::Value kind : RepeatKind::choices) {
        auto *pill = new SoftPill(RepeatKind(kind).label(), {});
        pill->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        kinds->addWidget(pill, 1);
        connect(pill, &QAbstractButton::clicked, this, [this, kind] {
            m_form.repeat = kind;
            refresh();
        });
        m_kinds.emplace_back(kind, pill);
    }
    auto *weekdays = new QHBoxLayout(m_weekdayRow);
    weekdays->setContentsMargins(0, 0, 0, 0);
    weekdays->setSpacing(4);
    // Weekdays are numbered 1 to 7 while m_weekdays is indexed from 0: weekday 3 is stored at
    // index 2, and refresh() adds the 1 again. The pills therefore have to be appended in this
    // order.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        auto *pill = new SoftPill(koreanWeekdayLetter(weekday), {});
        pill->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        weekdays->addWidget(pill, 1);
        connect(pill, &QAbstractButton::clicked, this, [this, weekday] {
            m_form.toggleWeekday(weekday);
            refresh();
        });
        m_weekdays.push_back(pill);
    }
    auto *untilLine = new QHBoxLayout;
    untilLine->addWidget(m_untilButton);
    m_untilButton->setObjectName(u"editor-repeat-until"_s);
    connect(m_untilButton, &QAbstractButton::clicked, this, [this] { pickRepeatEnd(); });
    m_countLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countLine->setObjectName(u"editor-repeat-count"_s);
    auto *repeat = new QVBoxLayout(m_repeatBlock);
    repeat->setContentsMargins(0, 4, 0, 4);
    repeat->setSpacing(4);
    repeat->addLayout(kinds);
    repeat->addWidget(m_weekdayRow);
    repeat->addWidget(optionRow(u"종료일"_s, untilLine));
    repeat->addWidget(m_countLine);
    m_dateError->setObjectName(u"editor-date-error"_s);

    auto *pills = new QHBoxLayout;
    pills->setSpacing(8);
    pills->addWidget(m_periodPill);
    pills->addWidget(m_timePill);
    connect(m_periodPill, &QAbstractButton::clicked, this, [this] {
        m_form.togglePeriod();
        refresh();
    });
    connect(m_timePill, &QAbstractButton::clicked, this, &EventEditor::toggleTimes);
    // Only a new entry can be made to repeat. When editing, m_repeatPill stays null, which is why
    // refresh() tests it before use.
    if (!m_form.isEdit()) {
        m_repeatPill = optionPill(u"반복"_s);
        pills->addWidget(m_repeatPill);
        connect(m_repeatPill, &QAbstractButton::clicked, this, [this] {
            m_form.toggleRepeat();
            refresh();
        });
    }
    pills->addStretch(1);

    auto *dateRows = new QWidget;
    auto *rows = new QVBoxLayout(dateRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    rows->addWidget(m_dateRow);
    rows->addWidget(m_dateDivider);
    rows->addWidget(m_endRow);
    rows->addWidget(m_timeRow);
    rows->addWidget(m_repeatBlock);
    rows->addWidget(m_dateError);
    rows->addLayout(pills);
    auto *dateCard = new CardBox(kCardRadius);
    dateCard->setObjectName(u"editor-date-card"_s);
    auto *inDate = new QVBoxLayout(dateCard);
    inDate->setContentsMargins(kCardPadding, 6, kCardPadding, 8);
    // refresh() shows and hides rows of this card, so its height changes while the editor is open.
    // HeightGlide sits between the card and its rows to take up that change.
    inDate->addWidget(new HeightGlide(dateRows, dateCardGlide));

    // Colour themes.
    auto *manage = new TextButton(u"관리"_s, &VeltoColors::accent);
    connect(manage, &QAbstractButton::clicked, this, [this] { manageThemes(); });
    auto *colorStrip = new QWidget;
    auto *colors = new QHBoxLayout(colorStrip);
    colors->setContentsMargins(6, 8, 6, 4);
    colors->setSpacing(0);
    colors->addWidget(m_colors);
    colors->addStretch(1);
    auto *colorScroll = new SidewaysStrip;
    colorScroll->setObjectName(u"editor-colors"_s);
    colorScroll->setWidget(colorStrip);
    // Has to come after setWidget(), because QScrollArea turns the background fill on in that call
    // and the strip would then cover the card's own fill.
    colorStrip->setAutoFillBackground(false);
    colorScroll->setFixedHeight(92);
    colorScroll->setBarEndRoom(kCardRadius, kCardRadius);
    auto *colorCard = new CardBox(kCardRadius);
    auto *inColors = new QVBoxLayout(colorCard);
    inColors->setContentsMargins(4, 0, 4, 0);
    inColors->addWidget(colorScroll);

    // Visibility.
    m_visibility->setAccessibleName(u"친구에게 보이는 모습"_s);
    connect(m_visibility, &SegmentedControl::picked, this, [this](int index) {
        // The index is a position in kVisibilities, as the segments were made from that table.
        // refresh() then changes the hint below to suit.
        m_form.visibility = kVisibilities.at(index).first;
        refresh();
    });
    auto *hint = new QHBoxLayout;
    hint->setContentsMargins(4, 8, 0, 0);
    hint->addWidget(new HintDot);
    hint->addSpacing(8);
    hint->addWidget(m_visibilityHint, 1);

    // Memo.
    m_memo->setObjectName(u"editor-memo"_s);
    m_memo->setFrameShape(QFrame::NoFrame);
    // Set before textChanged is connected, so the stored memo is not written back to the form on
    // opening.
    m_memo->setPlainText(m_form.memo);
    m_memo->setPlaceholderText(u"장소나 메모를 남겨요"_s);
    // Tab moves on to the next control instead of putting a tab into the memo, so the keyboard
    // does not get stuck here.
    m_memo->setTabChangesFocus(true);
    m_memo->viewport()->setAutoFillBackground(false);
    new OverlayScrollBar(m_memo);
    // The memo may be two to five lines high, with 12 px to spare: a line spacing of 20 px gives
    // 52 to 112 px. Longer text scrolls.
    const int memoLine = QFontMetrics(m_memo->font()).lineSpacing();
    m_memo->setMinimumHeight(memoLine * 2 + 12);
    m_memo->setMaximumHeight(memoLine * 5 + 12);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] { m_form.memo = m_memo->toPlainText(); });
    auto *memoCard = new CardBox(kCardRadius);
    auto *inMemo = new QHBoxLayout(memoCard);
    inMemo->setContentsMargins(kCardPadding, 10, kCardPadding, 10);
    inMemo->addWidget(new IconView(Icon::notes, 20, &VeltoColors::inkSoft), 0, Qt::AlignTop);
    inMemo->addSpacing(10);
    inMemo->addWidget(m_memo, 1);

    auto *column = new QVBoxLayout;
    auto *headerBox = new QWidget;
    headerBox->setFixedHeight(kHeaderHeight);
    headerBox->setLayout(header);
    header->setContentsMargins(0, 0, 0, 0);
    column->addWidget(headerBox);
    column->addLayout(titleRow);
    column->addWidget(m_titleLine);
    column->addWidget(m_titleError);
    column->addSpacing(14);
    column->addWidget(dateCard);
    column->addSpacing(8);
    column->addWidget(sectionHeader(u"이 하루의 빛깔"_s, manage));
    column->addWidget(colorCard);
    column->addSpacing(8);
    column->addWidget(sectionHeader(u"친구에게 보이는 모습"_s));
    column->addWidget(m_visibility);
    column->addLayout(hint);
    column->addSpacing(16);
    column->addWidget(memoCard);
    // A new entry has nothing stored to delete, so the button is made only when editing.
    if (m_form.isEdit()) {
        auto *remove = new TextButton(u"이 일정 삭제"_s, &AppColorScheme::error);
        remove->setObjectName(u"editor-delete"_s);
        // The local button is also called remove, so the method has to be named through this.
        connect(remove, &QAbstractButton::clicked, this, [this] { this->remove(); });
        column->addSpacing(12);
        column->addWidget(remove, 0, Qt::AlignHCenter);
    }
    setSheetColumn(this, column);

    // Comes after the widgets are built, because setThemes() fills m_colors and ends in refresh().
    // Later changes to the themes arrive the same way, also while the editor is open. Until there
    // is a list, an empty one stands in and leaves only the "없음" choice.
    container.watcher(this)->watch(
        themesProvider, [this](const state::AsyncValue<QList<EventTheme>> &themes) { setThemes(themes.latestOr({})); });
    // Someone adding an entry can type its title at once; when editing, no field is given the
    // opening focus.
    if (!m_form.isEdit())
        setOpeningFocus(m_title);
    // Brings rows, texts and marks in line with the form for the first time; until then optional
    // rows have not been hidden.
    refresh();
}

namespace {

// What a colour choice shows.
struct ChoiceInputs {
    QString name;
    std::optional<QColor> color;

    friend bool operator==(const ChoiceInputs &, const ChoiceInputs &) = default;
};

} // namespace

// Turns the themes into colour choices, with "없음" first under an empty id. The list of choices,
// the items and m_colorChoices share one order, and the pairing at the end depends on it. For two
// themes that makes three choices, with the first theme at index 1.
void EventEditor::setThemes(const QList<EventTheme> &themes)
{
    m_themes = themes;
    std::vector<std::pair<std::optional<QString>, ChoiceInputs>> choices{
        {std::nullopt, {.name = u"없음"_s, .color = std::nullopt}}};
    for (const EventTheme &theme : themes)
        choices.emplace_back(theme.id, ChoiceInputs{.name = theme.name, .color = theme.color()});
    QList<KeyedItem> items;
    for (const auto &[id, inputs] : choices) {
        // The optional id becomes an empty key for "없음", while the click handler keeps the
        // optional itself, so choosing it clears the form's theme. The id is captured by value
        // since the handler lives on after this loop.
        items.append(KeyedItem(id.value_or(QString()), inputs, [this, themeId = id](const ChoiceInputs &shown) {
            auto *choice = new ColorChoice(shown.name, shown.color);
            connect(choice, &QAbstractButton::clicked, this, [this, themeId] {
                m_form.themeId = themeId;
                refresh();
            });
            return choice;
        }));
    }
    m_colors->setItems(std::move(items));
    // Rebuilt from the list after setItems(), so no pointer from the former set of choices is
    // kept.
    m_colorChoices.clear();
    // The cast holds because each item's builder above returns a ColorChoice; a builder that makes
    // another widget would break it.
    for (qsizetype index = 0; index < m_colors->widgets().size(); ++index)
        m_colorChoices.emplace_back(choices.at(index).first, static_cast<ColorChoice *>(m_colors->widgets().at(index)));
    // The form's theme may have been renamed, recoloured or removed, so the title dot and the
    // marks are worked out anew.
    refresh();
}

// Carries the form into the widgets, in that direction only. Each handler that changes something
// shown here has to call it afterwards. It leaves the title and memo fields alone, so the text
// cursor stays put while someone types.
void EventEditor::refresh()
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    // The theme is resolved against the current list and not read from the form directly. With no
    // value, no theme matches in the loop and the dot keeps the secondary accent.
    const std::optional<QString> listed = m_form.listedTheme(m_themes);
    QColor color = theme->velto.secondaryAccent;
    for (const EventTheme &each : m_themes) {
        if (listed == each.id)
            color = each.colorFor(theme->brightness);
    }
    m_dot->setColor(color);
    m_titleLine->setError(m_form.titleError.has_value());
    m_titleError->setText(m_form.titleError.value_or(QString()));
    m_titleError->setVisible(m_form.titleError.has_value());

    m_dateRow->show(m_form.dateLine(), m_form.tagText(), m_form.timeEnabled);
    const bool repeating = m_form.repeat != RepeatKind::none;
    // The divider parts the date line from the optional rows, so it shows as soon as one of them
    // does. An error message alone does not bring it up.
    m_dateDivider->setVisible(m_form.periodEnabled || m_form.timeEnabled || repeating);
    m_endRow->setVisible(m_form.periodEnabled);
    m_endButton->setText(koreanDate(m_form.endDate, u"M월 d일 (E)"));
    m_timeRow->setVisible(m_form.timeEnabled);
    m_startTimeButton->setText(koreanTime(m_form.startTime, u"a h:mm"));
    m_endTimeButton->setText(koreanTime(m_form.endTime, u"a h:mm"));
    m_repeatBlock->setVisible(repeating);
    for (const auto &[kind, pill] : m_kinds)
        pill->setChosen(m_form.repeat == kind);
    m_weekdayRow->setVisible(m_form.repeat == RepeatKind::weekly);
    const QSet<int> weekdays = m_form.effectiveWeekdays();
    // Index 0 stands for weekday 1, the reverse of how the constructor stored the pills.
    for (std::size_t index = 0; index < m_weekdays.size(); ++index)
        m_weekdays[index]->setChosen(weekdays.contains(static_cast<int>(index) + 1));
    // While nothing repeats, the block is hidden and the end date and count are not worked out;
    // the old texts simply stay unseen.
    if (repeating) {
        m_untilButton->setText(koreanDate(m_form.effectiveUntil(), u"yyyy년 M월 d일"));
        m_countLine->setText(m_form.countLine());
    }
    m_dateError->setText(m_form.dateError.value_or(QString()));
    m_dateError->setVisible(m_form.dateError.has_value());

    // The accessible name says what a press will do, not the present state: the period pill reads
    // "기간 추가" while off and "기간 빼기" while on.
    const auto setOption = [](SoftPill *pill, bool on) {
        pill->setChosen(on);
        pill->setAccessibleName(pill->text() + (on ? u" 빼기"_s : u" 추가"_s));
    };
    setOption(m_periodPill, m_form.periodEnabled);
    setOption(m_timePill, m_form.timeEnabled);
    if (m_repeatPill != nullptr)
        setOption(m_repeatPill, repeating);

    // An entry without a listed theme marks "없음", as that choice's id is empty too and two empty
    // optionals compare equal.
    for (const auto &[id, choice] : m_colorChoices)
        choice->setChosen(id == listed);
    m_visibility->setChosen(visibilityIndex(m_form.visibility));
    m_visibilityHint->setText(visibilityHint(m_form.visibility));
}

// Turning times off takes effect at once, but turning them on goes through the sheet. The form is
// not touched before a range comes back, so leaving the sheet without one keeps the entry untimed.
void EventEditor::toggleTimes()
{
    if (!m_form.timeEnabled) {
        openTimeSheet(false);
        return;
    }
    m_form.turnTimesOff();
    refresh();
}

// The coroutine pauses while the sheet is open. An empty answer ends it before the form is
// touched, and the other pickers below keep the same rule.
ScreenAction EventEditor::pickStartDate()
{
    const std::optional<QDate> day = co_await showDateSheet(this, m_form.startDate, u"날짜"_s);
    if (!day)
        co_return;
    m_form.pickStartDate(*day);
    refresh();
}

ScreenAction EventEditor::pickEndDate()
{
    // The start date goes along with the present end date, so the sheet knows the day on which the
    // period begins.
    const std::optional<QDate> day = co_await showDateSheet(this, m_form.endDate, u"끝 날짜"_s, m_form.startDate);
    if (!day)
        co_return;
    m_form.pickEndDate(*day);
    refresh();
}

// Opens on effectiveUntil(), the same day the button shows, and stores the answer in repeatUntil.
// The refresh also renews the count line, which belongs to the same block.
ScreenAction EventEditor::pickRepeatEnd()
{
    const std::optional<QDate> day =
        co_await showDateSheet(this, m_form.effectiveUntil(), u"반복 종료일"_s, m_form.startDate);
    if (!day)
        co_return;
    m_form.repeatUntil = *day;
    refresh();
}

ScreenAction EventEditor::openTimeSheet(bool focusEnd)
{
    // The form holds start and end times even while it is untimed. They are passed on only when in
    // use; otherwise the sheet gets none and is not led to show times the user never chose.
    const bool timed = m_form.timeEnabled;
    const std::optional<TimeRange> range = co_await showTimeSheet(
        this, m_form.startDate, m_form.endDay(), timed ? std::optional(m_form.startTime) : std::nullopt,
        timed ? std::optional(m_form.endTime) : std::nullopt, focusEnd);
    if (!range)
        co_return;
    // Start and end are taken over together, whichever of the two buttons opened the sheet.
    m_form.takeTimeRange(*range);
    refresh();
}

// Needs no refresh() afterwards: the editor watches themesProvider, so a changed list comes back
// through setThemes().
ScreenAction EventEditor::manageThemes()
{
    co_await showThemeManager(this);
}

ScreenAction EventEditor::save()
{
    // Drops a further press while a save or a deletion is under way, which would otherwise store
    // the entry twice or store it again as it is being deleted.
    if (m_busy.isSet())
        co_return;
    // Without a result the form is not fit to store. refresh() then shows the title and date
    // errors it holds, and the editor stays open.
    const std::optional<Event> built = m_form.build(m_container.read(themesProvider).latestOr({}), newEventId());
    if (!built) {
        refresh();
        co_return;
    }
    // Taken only now, so a refused form leaves the flag free for the next try. No await lies
    // between the check above and this line, so nothing else can take it in between. The hold
    // lives in the coroutine and lasts across the awaits until the end.
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    const std::shared_ptr<EventRepository> repository = m_container.read(eventRepositoryProvider);
    // A repeating form gives a list of copies to be stored in one call, any other form gives none
    // and the single event is saved. newEventId is passed as a function here, since a series needs
    // more than one id.
    if (const std::optional<QList<Event>> copies = m_form.series(*built, newEventId))
        co_await repository->saveAll(*copies);
    else
        co_await repository->save(*built);
    // The calendar's new list first: the editor then goes in the repaint that shows it, not in one
    // of its own before it.
    co_await repository->settled();
    m_route.close(EditorEnd::stored);
}

ScreenAction EventEditor::remove()
{
    if (!m_form.event)
        co_return;
    // Held before the question is asked, so save() does nothing while the dialog is open. Each
    // return below lets go of it, and after a cancel the editor can be used again.
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    // A copy, so the steps after the awaits work with the entry the question was about.
    const Event event = *m_form.event;
    const std::shared_ptr<EventRepository> repository = m_container.read(eventRepositoryProvider);
    const bool series = event.seriesId.has_value();
    Alert<DeleteChoice> alert{.title = u"일정을 삭제할까요?"_s, .text = deletionText(event)};
    // This answer carries no value, so it ends in the same early return as an empty choice.
    alert.answers.push_back({.label = u"취소"_s, .ink = ThemeColor(&VeltoColors::inkSoft)});
    alert.answers.push_back({.label = series ? u"이 일정만 삭제"_s : u"삭제"_s,
                             .value = DeleteChoice::single,
                             .key = u"delete-single"_s,
                             .ink = ThemeColor(&AppColorScheme::error)});
    if (series)
        alert.answers.push_back({.label = u"반복 일정 모두 삭제"_s,
                                 .value = DeleteChoice::series,
                                 .key = u"delete-series"_s,
                                 .ink = ThemeColor(&AppColorScheme::error)});
    const std::optional<DeleteChoice> choice = co_await showAlertDialog(this, std::move(alert));
    if (!choice)
        co_return;
    // seriesId has a value here, because the answer for the whole series is offered only when the
    // entry has one.
    if (*choice == DeleteChoice::series)
        co_await repository->deleteSeries(*event.seriesId);
    else
        co_await repository->delete_(event.id);
    // Waits for the same reason as save(): the list without the entry should be there before the
    // editor goes.
    co_await repository->settled();
    m_route.close(EditorEnd::deleted);
}

// Opens the editor in a sheet and gives back how it ended, or nothing when it was dismissed. With
// an event the form is made from it and the day is ignored; without one a new entry is begun on
// that day.
QCoro::Task<std::optional<EditorEnd>> showEventEditor(const QWidget *context, QDate day, std::optional<Event> event)
{
    state::Container &container = stateOf(context);
    const EventForm form = event ? EventForm::forEvent(*event) : EventForm::forDay(day);
    // Named before the await: GCC 12 destroys a capturing lambda made inside a co_await twice.
    auto build = [&container, form](RouteResult<EditorEnd> route) {
        // The form is captured by value and copied into the editor, while the container is only
        // referred to and so has to outlive the sheet.
        return new HandleDragSheet(new EventEditor(form, container, route));
    };
    co_return co_await showHandleDragSheet<EditorEnd>(context, std::move(build));
}

} // namespace velto
