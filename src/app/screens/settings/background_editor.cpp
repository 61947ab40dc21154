/*
 * Shows one background picture with its settings and reports what the user wants, without applying
 * it. showBackground is the way state comes in: it stores the background and the busy flag and
 * sets the widgets from them. A moved slider or a switched row sends out a copy of m_background
 * with one value changed, while m_background itself stays as it was. The owner therefore has to
 * hand each change back through showBackground, or the next copy starts from old values.
 */
#include "background_editor.h"

#include "background_preview.h"
#include "slider_row.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/desktop/pressable.h"
#include "widgets/rows/switch_row.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kEmptyHeight = 180;
constexpr double kRadius = 16;
constexpr int kButtonHeight = 40;

constexpr TextLook kHintLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

// The box standing in for a picture: its hint, and a press asks for one.
class EmptyPreview final : public Pressable
{
public:
    // The hint is also the accessible name, so a screen reader gets the same request that is drawn
    // in the box.
    EmptyPreview(const QString &id, const QString &hint) : m_hint(new TextView(hint, kHintLook))
    {
        setObjectName(id + u"-empty"_s);
        setAccessibleName(hint);
        setFixedHeight(kEmptyHeight);
        // The width follows the column while the height stays at kEmptyHeight.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_hint->setWrapped(true);
        m_hint->setAlignment(Qt::AlignCenter);
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(16, 16, 16, 16);
        box->addWidget(m_hint);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The theme is looked up at each paint, so the next repaint after a change of theme has
        // the new colours.
        const AppTheme &theme = *themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A pen 1 pixel wide is centred on its path, so the half-pixel inset puts it on whole
        // pixels. In a box 200 wide the edges lie at 0.5 and 199.5, and the outline covers 0 to 1
        // and 199 to 200 without being cut off.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        painter.fillPath(shape, theme.velto.paper);
        painter.setPen(QPen(theme.velto.outline, 1));
        painter.drawPath(shape);
        // Painted last, so the tint of a hover or press lies over the fill and the outline.
        paintStates(painter, shape, theme.colorScheme.onSurface);
    }

private:
    TextView *m_hint;
};

} // namespace

// `id` names the editor and is the prefix for the names of its parts: "x" gives "x-pick",
// "x-remove" and "x-blur". The dim row is given 0 to 0.8 and the zoom row 1 to 3.
BackgroundEditor::BackgroundEditor(const QString &id, const QString &hint, QWidget *parent)
    : QWidget(parent), m_id(id), m_empty(new EmptyPreview(id, hint)), m_preview(new BackgroundPreview(id)),
      m_pick(new StadiumButton(u"사진 고르기"_s, {.icon = Icon::photoLibrary})),
      m_remove(new StadiumButton(u"배경 지우기"_s,
                                 {.fill = &VeltoColors::chipFill, .ink = ThemeColor(&AppColorScheme::onSurface)})),
      m_settings(new QWidget), m_dim(new SliderRow(id + u"-dim"_s, u"사진 어둡게"_s, 0, 0.8)),
      m_zoom(new SliderRow(id + u"-zoom"_s, u"확대"_s, 1, 3)),
      m_blur(new SwitchRow(u"사진 흐리게"_s, u"숫자가 더 잘 보여요."_s))
{
    setObjectName(id);
    m_pick->setObjectName(id + u"-pick"_s);
    m_remove->setObjectName(id + u"-remove"_s);
    m_blur->setObjectName(id + u"-blur"_s);
    for (StadiumButton *button : {m_pick, m_remove})
        button->setMinimumHeight(kButtonHeight);

    // showBackground disables m_pick while busy but leaves this box enabled, so the flag is
    // checked here to keep a second request from going out.
    connect(m_empty, &QAbstractButton::clicked, this, [this] {
        if (!m_busy)
            Q_EMIT pickRequested();
    });
    connect(m_pick, &QAbstractButton::clicked, this, &BackgroundEditor::pickRequested);
    connect(m_remove, &QAbstractButton::clicked, this, &BackgroundEditor::removeRequested);
    connect(m_preview, &BackgroundPreview::changed, this, &BackgroundEditor::changed);
    // Only the dim differs in the copy. With a zoom of 2 and a dim of 0.3, moving the slider to
    // 0.5 reports a dim of 0.5 and a zoom of 2. The two handlers below work the same way.
    connect(m_dim, &SliderRow::moved, this,
            [this](double dim) { Q_EMIT changed(m_background.copyWith({.dim = dim})); });
    connect(m_zoom, &SliderRow::moved, this,
            [this](double zoom) { Q_EMIT changed(m_background.copyWith({.zoom = zoom})); });
    connect(m_blur, &SwitchRow::switched, this,
            [this](bool blur) { Q_EMIT changed(m_background.copyWith({.blur = blur})); });

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_pick);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    // The rows sit in a widget of their own, so one setVisible takes all three away when there is
    // no picture.
    auto *settings = new QVBoxLayout(m_settings);
    settings->setContentsMargins(0, 4, 0, 0);
    settings->setSpacing(10);
    settings->addWidget(m_dim);
    settings->addWidget(m_zoom);
    settings->addWidget(m_blur);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_empty);
    column->addWidget(m_preview);
    column->addLayout(buttons);
    column->addWidget(m_settings);
}

// Brings the whole editor in line with the owner's state. It has to be called again after each
// reported change and whenever the file or the busy state changes.
void BackgroundEditor::showBackground(const CalendarBackground &background, const std::optional<QString> &file,
                                      bool busy)
{
    m_background = background;
    m_busy = busy;
    // The file decides, not the background: without a path the empty box shows, whatever
    // `background` holds.
    const bool hasPicture = file.has_value();
    m_empty->setVisible(!hasPicture);
    m_preview->setVisible(hasPicture);
    // Without a file the preview keeps its last picture, but it is hidden by then.
    if (file)
        m_preview->showBackground(background, *file);
    m_pick->setText(hasPicture ? u"사진 바꾸기"_s : u"사진 고르기"_s);
    m_pick->setEnabled(!busy);
    m_remove->setVisible(hasPicture);
    m_settings->setVisible(hasPicture);
    // Set without a picture too, so the rows already hold the right values when they appear.
    m_dim->setValue(background.dim);
    m_zoom->setValue(background.zoom);
    m_blur->setOn(background.blur);
}

} // namespace velto
