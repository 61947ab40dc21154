#pragma once

#include <QWidget>

namespace velto {

class LinkRow;
struct SettingsCategory;

// One category in the hub's list: the category's icon on an accent square, its title and a
// chevron. The selected row (two panes only) stands out on a soft accent band.
class CategoryRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumRowHeight = 56;

    CategoryRow(const SettingsCategory &category, bool dividerAbove, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }

Q_SIGNALS:
    void openRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LinkRow *m_row;
    bool m_selected = false;
};

} // namespace velto
