#pragma once

#include <QString>
#include <QWidget>

#include <array>

namespace velto {

class TextView;
class VisibilitySegment;

// Who may see the photos about to be attached: "공개 범위" over a two-segment control ("나만 보기",
// "친구 공개") and the hint for the value chosen. A tap on a segment reports its value; the owner
// sets it.
class VisibilityPicker : public QWidget
{
    Q_OBJECT

public:
    explicit VisibilityPicker(const QString &visibility, QWidget *parent = nullptr);

    void setVisibility(const QString &visibility);
    [[nodiscard]] const QString &visibility() const { return m_visibility; }

Q_SIGNALS:
    void chosen(const QString &visibility);

private:
    QString m_visibility;
    std::array<VisibilitySegment *, 2> m_segments{};
    TextView *m_description;
};

} // namespace velto
