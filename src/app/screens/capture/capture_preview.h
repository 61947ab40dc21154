#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace velto {

// A held picture as a portrait tile: cropped to fill it from its top edge, its label at the
// bottom left and, when it may be removed, a close button at the top right. A picture that
// cannot be decoded shows a plain tile.
class CapturePreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr double aspect = 0.6;

    // A null `picture`: a plain tile. No `remove`: no close button.
    CapturePreview(QImage picture, const QString &label, int index, std::function<void()> remove,
                   QWidget *parent = nullptr);

    [[nodiscard]] bool hasPicture() const { return !m_picture.isNull(); }
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_picture;
    QString m_label;
    QWidget *m_remove = nullptr;
};

} // namespace velto
