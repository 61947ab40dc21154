#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

class QGridLayout;

namespace velto::test {

// A sheet of controls for a person to look at: one row per case, its caption on the left.
class Gallery : public QWidget
{
public:
    explicit Gallery(QWidget *parent = nullptr);

    // Adds a row of widgets side by side, bottom-aligned like text on a line.
    void addRow(const QString &caption, std::initializer_list<QWidget *> widgets);
    // Adds one widget taking the row's whole width.
    void addWide(const QString &caption, QWidget *widget, int width);

private:
    QGridLayout *m_grid;
    int m_rows = 0;
};

} // namespace velto::test
