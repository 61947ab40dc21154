#pragma once

#include <QColor>
#include <QWidget>

namespace velto {

class IconButton;

// The head of a group of entries of one theme (or of none): its colour, its name, "1/3" of its
// own entries and a button that opens or closes the group's add row.
class SectionHeader : public QWidget
{
    Q_OBJECT

public:
    SectionHeader(const QString &name, const QColor &color, int done, int count, bool addOpen,
                  QWidget *parent = nullptr);

    [[nodiscard]] IconButton *addButton() const { return m_add; }

Q_SIGNALS:
    void addToggled();

private:
    IconButton *m_add;
};

} // namespace velto
