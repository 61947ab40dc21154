#pragma once

#include <QWidget>

#include <array>

namespace velto {

class CheckRow;
enum class TermsKind;

// The four agreements of sign-up: terms, privacy and age (required) and news (optional), under
// "모두 동의해요", which is ticked only when all four are and sets all four to the other state.
class AgreementCard : public QWidget
{
    Q_OBJECT

public:
    enum Agreement { terms, privacy, age, marketing };

    explicit AgreementCard(QWidget *parent = nullptr);

    [[nodiscard]] bool isSet(Agreement agreement) const { return m_flags.at(agreement); }
    [[nodiscard]] bool requiredSet() const { return m_flags[terms] && m_flags[privacy] && m_flags[age]; }

Q_SIGNALS:
    void changed();
    // A "보기" button asked for a document.
    void openTerms(velto::TermsKind kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void set(Agreement agreement, bool value);
    void showFlags();

    std::array<bool, 4> m_flags{};
    CheckRow *m_all;
    std::array<CheckRow *, 4> m_rows{};
};

} // namespace velto
