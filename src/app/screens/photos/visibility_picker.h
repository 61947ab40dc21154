#pragma once

#include <QString>
#include <QWidget>

namespace velto {

class SegmentedControl;
class TextView;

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
    SegmentedControl *m_segments;
    TextView *m_description;
};

} // namespace velto
