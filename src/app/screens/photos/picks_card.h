#pragma once

#include "photo_view_paint.h"
#include <QStringList>

namespace velto {

class PickedThumb;
class TextView;
class KeyedGrid;

// The attach sheet's card of picked pictures: their thumbnails 4 to a row, or a hint while
// nothing is picked. Reports which picture the user asked to drop.
class PicksCard final : public PhotoCard
{
    Q_OBJECT

public:
    explicit PicksCard(QWidget *parent = nullptr);

    // Keeps the thumbnails of paths it shows already, so their pictures need not load again.
    void setPaths(const QStringList &paths);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void removeRequested(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    KeyedGrid *m_grid;
    TextView *m_empty;
};

} // namespace velto
