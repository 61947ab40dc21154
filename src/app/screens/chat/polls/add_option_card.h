#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// "선택지 추가" in a dashed rounded outline, with "최대 6개" at its right end.
class AddOptionCard : public Pressable
{
    Q_OBJECT

public:
    explicit AddOptionCard(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
