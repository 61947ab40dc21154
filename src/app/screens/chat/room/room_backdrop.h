#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace velto {

// The chat look's picture behind a room: decoded off the UI thread at a width of 1200 pixels
// whatever its size, cropped to cover the room and darkened by a black layer at 28 %. A picture
// that cannot be read shows nothing.
class RoomBackdrop : public QWidget
{
    Q_OBJECT

public:
    static constexpr int decodeWidth = 1200;

    explicit RoomBackdrop(QWidget *parent = nullptr);

    void showFile(const std::optional<QString> &path);
    [[nodiscard]] const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> m_path;
    QImage m_picture;
};

} // namespace velto
