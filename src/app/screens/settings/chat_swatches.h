#pragma once

#include "widgets/desktop/pressable.h"

#include <QImage>

#include <optional>

namespace velto {

// The swatch of a chat target's default colour: a disc in the surface colour reading "기본".
class DefaultSwatch : public Pressable
{
    Q_OBJECT

public:
    explicit DefaultSwatch(QWidget *parent = nullptr);

    void setChosen(bool chosen);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_chosen = false;
};

// The swatch that sets a picture as the room's background: the picture in a circle when there is
// one, else an image icon.
class PictureSwatch : public Pressable
{
    Q_OBJECT

public:
    explicit PictureSwatch(QWidget *parent = nullptr);

    // `file`: the picture's full path; none without a picture.
    void setPicture(const std::optional<QString> &file);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> m_file;
    QImage m_picture;
};

} // namespace velto
