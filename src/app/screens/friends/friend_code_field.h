#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class QLineEdit;

namespace velto {

// Where a friend code is typed or pasted: the fixed prefix and four slots with bars under them
// over an input that draws nothing itself. Its text is always what cleanFriendCodeInput leaves,
// with the caret at the end.
class FriendCodeField : public QWidget
{
    Q_OBJECT

public:
    static constexpr int boxHeight = 52;

    explicit FriendCodeField(QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    void clear();
    [[nodiscard]] QLineEdit *input() const { return m_input; }
    // The bar under slot `index`: filled, the next to fill while the input has focus, or waiting.
    [[nodiscard]] QColor barColor(int index) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    // After every change of the text, by the user or by clear().
    void changed(const QString &text);
    void submitted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(const QString &typed);
    [[nodiscard]] QFont slotFont() const;
    [[nodiscard]] QFont prefixFont() const;
    // The prefix and the slots laid out from the box's left edge, at the scale that fits them.
    [[nodiscard]] double contentWidth() const;
    [[nodiscard]] double scale() const;
    void placeBars();

    QLineEdit *m_input;
    std::array<QWidget *, 4> m_bars{};
};

} // namespace velto
