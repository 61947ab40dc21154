#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

// A picture file decoded for one place on screen, in device pixels: at a width (thumbnails) or
// covering an area, enlarged and optionally blurred (the calendar's photo layer).
struct PictureRequest {
    QString path;
    int version = 0; // goes up when the file may have changed
    int width = 0;   // decode at this width, or else…
    QSize cover;     // …so large that the picture covers this area
    double zoom = 1;
    double blurSigma = 0; // at the covered size

    friend bool operator==(const PictureRequest &, const PictureRequest &) = default;
};

[[nodiscard]] size_t qHash(const PictureRequest &request, size_t seed = 0) noexcept;

// Decodes pictures off the UI thread at the size they are shown and keeps the latest in a small
// cache, least recently used first out. A picture that cannot be read comes back null, and is
// remembered as such until its version changes.
class PictureLoader : public QObject
{
    Q_OBJECT

public:
    using Ready = std::function<void(const QImage &image)>;

    explicit PictureLoader(qsizetype cacheKibibytes = 96 * 1024, QObject *parent = nullptr);
    ~PictureLoader() override;

    // The loader the program's pictures share.
    [[nodiscard]] static PictureLoader &shared();

    // The picture when it was decoded before: null when it could not be read.
    [[nodiscard]] std::optional<QImage> cached(const PictureRequest &request) const;
    // The largest picture decoded before of the request's file, version, zoom and blur at another
    // size, to stand in scaled while the request's own is decoded; none when there is none.
    [[nodiscard]] std::optional<QImage> cachedAlike(const PictureRequest &request) const;
    // Decodes the picture and calls `ready` with it on the UI thread, unless `receiver` is gone by
    // then. Requests for the same picture share one decode. A receiver waits for one picture at a
    // time: asking for another replaces what it still waits for, which is not decoded at all when
    // its decode has not begun and nobody else waits for it.
    void load(const PictureRequest &request, QObject *receiver, Ready ready);
    // Forgets every decoded picture.
    void clear();

    // The decoding itself, on whatever thread calls it.
    [[nodiscard]] static QImage decode(const PictureRequest &request);
    // The threads the decodes run on, in the order asked (a test holds them to line requests up).
    [[nodiscard]] QThreadPool &decoders() { return m_pool; }

private:
    struct Waiter {
        QPointer<QObject> receiver;
        Ready ready;
    };
    // Who waits for a picture, and whether its decode is still wanted, as the decoder sees it.
    struct Waiting {
        QList<Waiter> waiters;
        std::shared_ptr<std::atomic_bool> wanted;
    };

    // Drops what the receiver waits for besides `kept`.
    void forgetOthers(const QObject *receiver, const PictureRequest &kept);
    void deliver(const PictureRequest &request, const QImage &image);

    QCache<PictureRequest, QImage> m_cache;
    QHash<PictureRequest, Waiting> m_waiting;
    QThreadPool m_pool;
};

} // namespace velto
