#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace velto {

// A group chat's avatar: one larger avatar for a single member, otherwise the first two members
// overlapping, the second in front with a ring in the page's background. Members without a
// colour take a neutral one.
class GroupAvatar : public QWidget
{
    Q_OBJECT

public:
    GroupAvatar(const QStringList &names, const QList<QColor> &colors, double size, QWidget *parent = nullptr);

    void setMembers(const QStringList &names, const QList<QColor> &colors);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_names;
    QList<QColor> m_colors;
    double m_size;
};

} // namespace velto
