#pragma once

#include "widgets/frame/screen_action.h"

#include <QString>
#include <QWidget>

namespace velto {

// The bank account the build names for donations, with a copy button.
struct SupportAccount {
    QString bankName;
    QString holder;
    QString number;

    // The account the build was given; an empty number when it was given none.
    [[nodiscard]] static SupportAccount configured();
};

// Asks for support of the program: a few words and the donation account.
class SupportSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit SupportSettingsBody(SupportAccount account = SupportAccount::configured(), QWidget *parent = nullptr);

private:
    ScreenAction copyNumber();

    SupportAccount m_account;
};

} // namespace velto
