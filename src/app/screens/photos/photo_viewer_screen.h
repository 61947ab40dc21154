#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <QDate>
#include <QList>

#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class HorizontalPager;
class IconButton;
class TextView;

// The photos filed under one day, one at a time on black, paged sideways (drag, wheel, arrow
// keys) and zoomed up to five times. The shown photo can be shared, linked to one of the day's
// events or unlinked, and deleted. It follows the photo and event lists, and closes, once, when
// the day has no photo left.
class PhotoViewerScreen : public Page
{
    Q_OBJECT

public:
    PhotoViewerScreen(state::Container &container, const QDate &day, const QString &photoId, const QString &photoFolder,
                      QWidget *parent = nullptr);
    ~PhotoViewerScreen() override;

    [[nodiscard]] int currentIndex() const { return m_index; }
    [[nodiscard]] const QList<DayPhoto> &photos() const { return m_photos; }
    // None before the first list with photos.
    [[nodiscard]] HorizontalPager *pager() const { return m_pager; }

protected:
    void paintBackground(QPainter &painter) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void share();
    ScreenAction link();
    ScreenAction remove();
    // Shows the photos and the shown one as they are now.
    void rebuild();
    void showIndex(int index);
    // Goes back, unless the viewer has gone already.
    void close();
    [[nodiscard]] std::optional<DayPhoto> shownPhoto() const;

    state::Container &m_container;
    QDate m_day;
    QString m_photoId;
    QString m_folder;
    QList<DayPhoto> m_allPhotos;
    bool m_listKnown = false;
    QList<DayPhoto> m_photos;
    QList<Event> m_events;
    int m_filesVersion = 0;
    int m_index = 0;
    bool m_indexSet = false;
    bool m_closing = false;

    TextView *m_counter;
    IconButton *m_linkButton;
    QWidget *m_stage;
    HorizontalPager *m_pager = nullptr;
    QStringList m_pagedIds;
    int m_pagedVersion = -1;
    TextView *m_time;
    TextView *m_linked;
};

} // namespace velto
