#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// The attach sheet's library button, as wide as the sheet: the photo-library icon over
// "보관함에서 고르기" in the accent colour on the soft accent fill.
class SourceButton final : public Pressable
{
    Q_OBJECT

public:
    explicit SourceButton(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
};

} // namespace velto
