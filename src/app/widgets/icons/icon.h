#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <cstddef>

class QPainter;

namespace velto {

// The Material icons the program draws, by meaning. Outlined icons mark what is not selected,
// the filled ones what is; the others come in their outlined form.
enum class Icon {
    add,
    addPhoto,
    addPhotoFilled,
    addCircle,
    arrowBack,
    arrowForward,
    block,
    brokenImage,
    calendar,
    calendarFilled,
    chatBubbleFilled,
    chatBubble,
    check,
    checkBox,
    checkBoxBlank,
    checkCircleFilled,
    chevronLeft,
    chevronRight,
    close,
    copy,
    delete_,
    edit,
    eventAvailable,
    bulletedList,
    image,
    info,
    doubleArrowLeft,
    doubleArrowRight,
    link,
    linkOff,
    lock,
    mail,
    notes,
    people,
    peopleFilled,
    personRemove,
    photo,
    photoLibrary,
    radioChecked,
    emptyCircle,
    refresh,
    removeCircle,
    schedule,
    settings,
    settingsFilled,
    share,
    visibility,
    visibilityOff,
    arrowUpward,
    event,
    poll,
    checklist,
    dragHandle,
    expandMore,
    flag,
    hourglass,
    moreVert,
    pushPin,
    pushPinFilled,
    groupAdd,
    addComment,
    search,
    notificationsOff,
    notificationsActive,
    logout,
    personAdd,
    sun,
    brightness,
    wallpaper,
    autoAwesome,
    notificationsNone,
    widgets,
    help,
    favorite,
    sync,
    error,
    cloudUpload,
    cloudOff,
    verifiedUser,
    timer,
    paste,
    searchOff,
};

inline constexpr std::size_t kIconCount = static_cast<std::size_t>(Icon::searchOff) + 1;

// Where the icon lies in the program's assets ("assets/icons/outlined/check.svg").
[[nodiscard]] QString iconAssetKey(Icon icon);

// The icon, `size` logical pixels square, in one colour, for a screen of the given pixel ratio.
// Drawn once per icon, size, colour and ratio and kept; empty when the icon's file is missing.
[[nodiscard]] QPixmap iconPixmap(Icon icon, int size, const QColor &color, qreal devicePixelRatio);

// Draws the icon to fill the square `box`, sharp at the painter's pixel ratio.
void paintIcon(QPainter &painter, Icon icon, const QRectF &box, const QColor &color);

} // namespace velto
