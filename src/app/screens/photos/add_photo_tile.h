#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// The first tile of the day photos view: a paper square with a dashed outline, a plus over
// "사진 담기" in the accent colour. A tap asks for photos to be added.
class AddPhotoTile final : public Pressable
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 14;

    explicit AddPhotoTile(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
