/*
 * Places its parts by hand so that the title stays centred in the row whatever the widths of the
 * two buttons. A new count goes to the badge inside the pill and then through arrange(), because
 * the badge takes part in the pill's size. A resize takes the same path. Clicks on the buttons are
 * only passed on as signals; the owner decides what they do.
 */
#include "pill_sheet_header.h"

#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/frame/route_keys.h"
#include "widgets/logo_mark.h"
#include "widgets/text_view.h"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr QSize kCancelMinimum{48, 44};
constexpr QSize kPillMinimum{80, 44};
constexpr int kPillPadding = 14;
constexpr double kPillDisabledOpacity = 0.4;
constexpr int kLogoHeight = 16;
constexpr int kLogoGap = 8;
} // namespace

// The count on the pill: 12 px extra-bold digits on a rounded box of the pill's ink at 28 %.
class PillCountBadge final : public QWidget
{
public:
    static constexpr int minWidth = 22;

    explicit PillCountBadge(QWidget *parent = nullptr) : QWidget(parent) {}

    void setCount(int count)
    {
        m_text = QString::number(count);
        setAccessibleName(m_text);
        // More digits can need a wider box, so a repaint alone would not be enough.
        updateGeometry();
        update();
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // Digits 8 px wide ask for 8 + 12 = 20 and get the minimum of 22; digits 16 px wide get
        // 28.
        const QFontMetrics metrics(textFont());
        return {qMax(minWidth, metrics.horizontalAdvance(m_text) + 2 * kPaddingX), metrics.height() + 2 * kPaddingY};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The ink comes from the parent, so the badge must be a direct child of a StadiumButton
        // whenever it is painted.
        const auto *pill = qobject_cast<const StadiumButton *>(parentWidget());
        const QColor ink = pill->inkColor();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Disabling the pill disables its children too, but the badge paints itself and does not
        // take over the pill's opacity, so it has to fade on its own.
        if (!isEnabled())
            painter.setOpacity(kPillDisabledOpacity);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(ink, kFillOpacity));
        painter.drawRoundedRect(rect(), kRadius, kRadius);
        painter.setFont(textFont());
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    static constexpr int kPaddingX = 6;
    static constexpr int kPaddingY = 2;
    static constexpr double kRadius = 11;
    static constexpr double kFillOpacity = 0.28;

    [[nodiscard]] QFont textFont() const
    {
        return veltoText(this, {}, 12, {.fontWeight = QFont::ExtraBold}).toFont(themeOf(this)->textScale);
    }

    QString m_text;
};

PillSheetHeader::PillSheetHeader(const QString &title, const QString &actionLabel, Options options, QWidget *parent)
    : QWidget(parent), m_options(std::move(options)), m_title(new TextView(title, textLooks::pillSheetTitle, this)),
      m_cancel(new TextButton(u"취소"_s, &VeltoColors::inkSoft, this)),
      m_pill(new StadiumButton(actionLabel,
                               {.fill = &VeltoColors::accent,
                                .ink = std::nullopt,
                                .weight = QFont::ExtraBold,
                                .padding = kPillPadding,
                                .disabledOpacity = kPillDisabledOpacity},
                               this)),
      m_badge(new PillCountBadge)
{
    // Without the option the pointer stays null, which arrange() takes as no logo and no gap.
    if (m_options.showLogo)
        m_logo = new LogoMark(kLogoHeight, this);
    m_title->setElided(true);
    m_cancel->setMinimumSize(kCancelMinimum);
    m_pill->setMinimumSize(kPillMinimum);
    setEnterButton(m_pill);
    m_pill->setObjectName(m_options.actionKey);
    m_badge->setObjectName(m_options.countKey);
    m_pill->setTrailing(m_badge);
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This has to come after the parts are made and given their minimum sizes, because it runs
    // arrange(), which reads their size hints.
    setCount(0);
    connect(m_cancel, &QAbstractButton::clicked, this, &PillSheetHeader::cancelled);
    connect(m_pill, &QAbstractButton::clicked, this, &PillSheetHeader::actionTriggered);
}

QWidget *PillSheetHeader::badge() const
{
    return m_badge;
}

void PillSheetHeader::setCount(int count)
{
    m_badge->setCount(count);
    // A count of 0 or less hides the badge unless zero is to be shown.
    m_badge->setVisible(count > 0 || m_options.showCountAtZero);
    arrange();
}

void PillSheetHeader::setActionEnabled(bool enabled)
{
    m_pill->setEnabled(enabled);
}

QSize PillSheetHeader::sizeHint() const
{
    return {2 * titleMargin + m_title->sizeHint().width(), rowHeight};
}

void PillSheetHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PillSheetHeader::arrange()
{
    const int middle = height() / 2;
    const QSize cancel = m_cancel->sizeHint();
    m_cancel->setGeometry(0, middle - cancel.height() / 2, cancel.width(), cancel.height());
    const QSize pill = m_pill->sizeHint();
    // The pill is held at the right edge, so a wider badge makes it grow to the left.
    m_pill->setGeometry(width() - pill.width(), middle - pill.height() / 2, pill.width(), pill.height());

    // The logo and the title centred together; the title gives way when room is short.
    const int room = qMax(0, width() - 2 * titleMargin);
    const int logo = m_logo != nullptr ? m_logo->width() + kLogoGap : 0;
    // In a row 400 px wide the room is 400 - 192 = 208. With a logo 40 px wide, `logo` is 48: a
    // title of 100 starts the pair at 96 + 60 / 2 = 126, while a title of 200 is cut to 160 and
    // the pair starts at 96.
    const int title = qMin(m_title->sizeHint().width(), qMax(0, room - logo));
    int left = titleMargin + (room - logo - title) / 2;
    if (m_logo != nullptr) {
        m_logo->setGeometry(left, middle - kLogoHeight / 2, m_logo->width(), kLogoHeight);
        // The title starts after the logo and its gap.
        left += logo;
    }
    const int titleHeight = m_title->sizeHint().height();
    m_title->setGeometry(left, middle - titleHeight / 2, title, titleHeight);
}

} // namespace velto
