#pragma once

#include <QWidget>

namespace velto {

// "계속하면 이용약관과 개인정보처리방침에 동의하게 돼요." with the two documents as links (keys
// "terms-service" and "terms-privacy") that open them over the page.
class AgreementNote : public QWidget
{
    Q_OBJECT

public:
    explicit AgreementNote(QWidget *parent = nullptr);
};

} // namespace velto
