#pragma once

#include <QHash>
#include <QIconEngine>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace velto {

// An icon from PNG files of known square sizes, each read when its size is first wanted and by
// Qt's own PNG reader. A QIcon given the files itself opens them at once and, before its own
// reader, loads every image format plugin (TIFF, WebP and the rest) to ask whether it reads PNG.
class PngIconEngine final : public QIconEngine
{
public:
    // Side in pixels → file.
    explicit PngIconEngine(QMap<int, QString> files);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QIconEngine *clone() const override;

private:
    // The smallest side that covers `size`, else the largest.
    [[nodiscard]] int sideFor(const QSize &size) const;
    [[nodiscard]] QPixmap readSide(int side);

    QMap<int, QString> m_files;
    QHash<int, QPixmap> m_read;
};

} // namespace velto
