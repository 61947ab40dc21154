#pragma once

#include <QWidget>

namespace velto {

class IconView;
class TextView;

// One password rule under the password field: a check mark and bold success colour once met,
// plain muted text until then.
class RuleChip : public QWidget
{
    Q_OBJECT

public:
    explicit RuleChip(const QString &label, QWidget *parent = nullptr);

    void setMet(bool met);
    [[nodiscard]] bool isMet() const { return m_met; }

private:
    bool m_met = false;
    IconView *m_check;
    TextView *m_label;
};

} // namespace velto
