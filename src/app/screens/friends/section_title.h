#pragma once

#include <QWidget>

#include <optional>

namespace velto {

// The heading of a part of the friends tab, 44 px high: the title, a rounded count badge (in the
// accent colour when it asks for attention) and, at the far end, an optional button.
class SectionTitle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 44;

    SectionTitle(const QString &title, std::optional<int> count, bool highlighted, QWidget *trailing = nullptr,
                 QWidget *parent = nullptr);
};

} // namespace velto
