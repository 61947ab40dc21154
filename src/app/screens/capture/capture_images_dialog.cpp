/*
 * Builds a fixed-size dialog that shows pictures one page at a time, under a row with the current
 * place and a close button. showCaptureImages passes showCenteredDialog a builder, which gets a
 * RouteResult and calls imagesDialog to put the widgets together. From then on signals drive it: a
 * page change rewrites the place text, and a click on close dismisses the result.
 */
#include "capture_images_dialog.h"

#include "capture_zoom_view.h"
#include "theme/text_look.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/dialogs/dialog_surface.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/pager/horizontal_pager.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kHeight = 520;
constexpr int kWidth = 440;
constexpr TextLook kPlace{&AppTextTheme::titleSmall, &VeltoColors::inkSoft, 14, QFont::Bold};

// The index counts from zero and the text from one, so index 0 of 3 pictures reads as 1 / 3.
[[nodiscard]] QString placeText(int index, qsizetype count)
{
    return u"캡처 %1 / %2"_s.arg(index + 1).arg(count);
}

QWidget *imagesDialog(const QList<QImage> &pictures, RouteResult<NoResult> result)
{
    auto *dialog = new DialogSurface;
    dialog->setObjectName(u"capture-images"_s);
    dialog->setFixedSize(kWidth, kHeight);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(16, 8, 8, 16);
    column->setSpacing(8);
    auto *top = new QHBoxLayout;
    // The text is first written for index 0, which has to match the start index given to the pager
    // below.
    auto *place = new TextView(placeText(0, pictures.size()), kPlace);
    place->setObjectName(u"capture-images-place"_s);
    top->addWidget(place, 1);
    auto *close = new IconButton(Icon::close, u"닫기"_s);
    close->setObjectName(u"capture-images-close"_s);
    QObject::connect(close, &QAbstractButton::clicked, dialog, [result] { result.dismiss(); });
    top->addWidget(close);
    column->addLayout(top);
    // The builder holds its own list, since it can be called after this function has returned.
    // Copying a QList of QImage shares the pixels, so this costs little.
    auto *pager = new HorizontalPager(int(pictures.size()), 0, [pictures](int index) {
        auto *view = new CaptureZoomView(pictures.at(index));
        view->setObjectName(u"capture-images-page-%1"_s.arg(index));
        return view;
    });
    // The wheel zooms the picture; dragging and the arrow keys turn the pages.
    pager->setWheelTurnsPages(false);
    QObject::connect(pager, &HorizontalPager::currentIndexChanged, place,
                     [place, count = pictures.size()](int index) { place->setText(placeText(index, count)); });
    column->addWidget(pager, 1);
    return dialog;
}
} // namespace

QCoro::Task<std::optional<NoResult>> showCaptureImages(const QWidget *context, QList<QImage> pictures)
{
    return showCenteredDialog<NoResult>(context, [pictures = std::move(pictures)](RouteResult<NoResult> result) {
        return imagesDialog(pictures, std::move(result));
    });
}

} // namespace velto
