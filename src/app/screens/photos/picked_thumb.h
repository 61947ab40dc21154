#pragma once

#include <QWidget>

namespace velto {

class CoverPicture;
class RemoveMark;

// A picked picture in the attach sheet: the file cropped to fill the square tile, with a small
// remove mark in the top right corner whose tap asks for the picture to be dropped.
class PickedThumb final : public QWidget
{
    Q_OBJECT

public:
    // The width the picked files are decoded at.
    static constexpr int decodeWidth = 240;

    explicit PickedThumb(const QString &path, QWidget *parent = nullptr);

    [[nodiscard]] CoverPicture *picture() const { return m_picture; }
    [[nodiscard]] QWidget *removeMark() const;

Q_SIGNALS:
    void removeRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CoverPicture *m_picture;
    RemoveMark *m_remove;
};

} // namespace velto
