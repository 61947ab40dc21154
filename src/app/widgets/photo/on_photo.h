#pragma once

#include <QWidget>

namespace velto {

// Marks content drawn over a photo, so that views inside can ask whether they are.
class OnPhoto : public QWidget
{
    Q_OBJECT

public:
    explicit OnPhoto(QWidget *content, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *content() const { return m_content; }
    // Whether the widget lies inside an OnPhoto.
    [[nodiscard]] static bool of(const QWidget *widget);

private:
    QWidget *m_content;
};

} // namespace velto
