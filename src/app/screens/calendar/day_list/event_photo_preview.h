#pragma once

#include "models/day_photo.h"
#include "widgets/desktop/pressable.h"

#include <QList>

namespace velto {

// The first photo of an entry as a small square, with the number of photos on its corner when
// there are more: a tap opens them, a long press adds more.
class EventPhotoPreview : public Pressable
{
    Q_OBJECT

public:
    // The first photo's picture is read at that photo-files version.
    EventPhotoPreview(const QList<DayPhoto> &photos, const QString &folder, int filesVersion,
                      QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {44, 44}; }

Q_SIGNALS:
    void opened();
    void addRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
