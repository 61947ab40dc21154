#pragma once

#include "widgets/desktop/pressable.h"
#include "widgets/divider_line.h"

#include <QColor>

#include <optional>

namespace velto {

class FriendAvatar;
class RoundMark;

// What a friend pick row shows.
struct FriendPickRowSpec {
    QString name;
    QColor color;
    bool selected = false;
    std::optional<QString> subtitle;
    double avatarSize = 34;
    // The name turns extra-bold while the row is selected.
    bool emphasiseWhenSelected = false;
    // The stable key of the row, when its list gives one.
    std::optional<QString> key;
};

// A selectable row of a friend-picking list: the friend's avatar, the name over an optional
// subtitle, and a round mark at the end. A tap reports clicked(); the owner selects.
class FriendPickRow : public Pressable
{
    Q_OBJECT

public:
    static constexpr int minimumHeight = 52;

    explicit FriendPickRow(FriendPickRowSpec spec, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return isChecked(); }
    [[nodiscard]] QFont nameFont() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont subtitleFont() const;
    [[nodiscard]] double textLeft() const;

    FriendPickRowSpec m_spec;
    FriendAvatar *m_avatar;
    RoundMark *m_mark;
};

// The line between friend pick rows, starting where their names start.
class FriendListDivider : public DividerLine
{
    Q_OBJECT

public:
    static constexpr int indent = 60;

    explicit FriendListDivider(QWidget *parent = nullptr);
};

} // namespace velto
