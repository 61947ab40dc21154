#pragma once

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

namespace velto {

// Stands a graphic (an icon, a day mark, a ring: a widget drawn mostly in one ink, which `inkOf`
// gives) on the photo label halo of that ink where it lies over a background picture (inside an
// OnPhoto), so that it shows whatever the picture and however far it is darkened: a firm edge and a
// soft shade around all the widget and its children draw, reaching past the widget's edges. Whether
// it lies over a photo is learnt as it paints, so the halo follows a picture that comes or goes;
// elsewhere, or while `inkOf` gives none, the graphic is drawn as it is. A graphic drawn in a
// see-through ink draws it in the solid colour it shows on the halo (photoLabelAt).
void standOnPhotoHalo(QWidget *graphic, std::function<std::optional<QColor>()> inkOf);

// The same for a graphic that tells the ink of its halo (`haloInk()`); gives the graphic back.
template <typename Graphic>
Graphic *standingOnPhotoHalo(Graphic *graphic)
{
    standOnPhotoHalo(graphic, [graphic] { return graphic->haloInk(); });
    return graphic;
}

} // namespace velto
