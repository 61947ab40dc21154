#include "day_note_card.h"

#include "providers/data/data_providers.h"
#include "providers/data/day_note_saver.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kMinimumHeight = 56;
constexpr int kPadding = 16;
constexpr int kLabelGap = 14;

constexpr TextLook kLabelLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 16, QFont::ExtraBold};

} // namespace

DayNoteCard::DayNoteCard(state::Container &container, const QDate &day, QWidget *parent)
    : PhotoCard(parent), m_saver(std::make_shared<DayNoteSaver>(container, day, QString())), m_day(day),
      m_field(new QLineEdit)
{
    setObjectName(u"note-"_s + dayKey(day));
    setMinimumHeight(kMinimumHeight);
    m_field->setObjectName(u"note-field"_s);
    makeBareLineEdit(m_field);
    m_field->setMaxLength(maxLength);
    m_field->setPlaceholderText(u"오늘을 한 줄로 남겨요"_s);
    m_field->setAccessibleName(u"한 줄"_s);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kLabelGap);
    row->addWidget(new TextView(u"한 줄"_s, kLabelLook));
    row->addWidget(m_field, 1);

    // The first list fills the field; later ones refresh it while nobody types. Another user's
    // store and list end the card's work.
    container.watcher(this)->watch(notesProvider, [this](const state::AsyncValue<QList<DayNote>> &notes) {
        if (!m_saver->storeInUse()) {
            m_field->setReadOnly(true);
            return;
        }
        m_notes = notes.latestOr({});
        m_saver->learnSaved(savedText());
        // While the user types, the field is theirs.
        if (!m_field->hasFocus() && m_field->text() != savedText()) {
            m_field->setText(savedText());
            // A note longer than the field reads from its start, as the user wrote it.
            m_field->setCursorPosition(0);
        }
    });
    // Enter ends editing by taking the focus away, which saves.
    connect(m_field, &QLineEdit::returnPressed, m_field, &QWidget::clearFocus);
    connect(m_field, &QLineEdit::editingFinished, this, &DayNoteCard::save);
}

DayNoteCard::~DayNoteCard()
{
    save();
}

QString DayNoteCard::savedText() const
{
    const auto found =
        std::find_if(m_notes.begin(), m_notes.end(), [this](const DayNote &note) { return note.day == m_day; });
    return found == m_notes.end() ? QString() : found->text;
}

void DayNoteCard::save()
{
    m_saver->save(m_field->text(), reportingInto(MessageBar::of(this)));
}

} // namespace velto
