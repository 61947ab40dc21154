#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace velto {

// What an avatar shows of a name: its first character as one code point, so an emoji beyond
// the basic plane stays whole; "?" for an empty name.
[[nodiscard]] QString avatarSign(const QString &name);

// Paints an avatar into `disc`: the colour as a disc and the name's sign on it in the ink that
// reads on the colour, at 0.4 of the disc's size, extra-bold, in the widget's font.
void paintAvatar(QPainter &painter, const QWidget &widget, const QRectF &disc, const QString &name,
                 const QColor &color);

// A friend as a coloured disc with the first character of the nickname.
class FriendAvatar : public QWidget
{
    Q_OBJECT

public:
    FriendAvatar(const QString &name, const QColor &color, double size, QWidget *parent = nullptr);

    void setName(const QString &name);
    void setColor(const QColor &color);
    [[nodiscard]] QString sign() const { return avatarSign(m_name); }
    [[nodiscard]] const QColor &color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QColor m_color;
    double m_size;
};

} // namespace velto
