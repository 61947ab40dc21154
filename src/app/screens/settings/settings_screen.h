#pragma once

#include "widgets/frame/page.h"

#include <QPointer>
#include <QString>

#include <optional>

class QHBoxLayout;

namespace velto {

namespace state {
class Container;
} // namespace state

class DividerLine;
class ScrollPane;
class SettingsList;
struct SettingsCategory;

// The settings tab: the list of the account, the categories and the server, and from a window
// 800 px wide the chosen category's page beside it. Narrower, a category opens as a page of its
// own. The chosen category stays while the screen lives, whatever the width does.
class SettingsScreen : public Page
{
    Q_OBJECT

public:
    static constexpr int twoPanesFrom = 800;
    static constexpr int listWidth = 340;

    explicit SettingsScreen(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] const QString &selectedId() const { return m_selectedId; }
    [[nodiscard]] bool hasTwoPanes() const { return m_twoPanes.value_or(false); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void open(const SettingsCategory &category);
    void arrange();
    void showDetail();

    state::Container &m_container;
    QString m_selectedId;
    std::optional<bool> m_twoPanes;
    SettingsList *m_list;
    ScrollPane *m_listPane;
    DividerLine *m_divider;
    QHBoxLayout *m_row;
    QPointer<QWidget> m_detail;
};

} // namespace velto
