#pragma once

#include "widgets/frame/page.h"

namespace velto {

enum class TermsKind { service, privacy };

// One of the two legal documents as a page of its own, pushed over the page that opens it and
// left with its back bar.
class TermsScreen : public Page
{
    Q_OBJECT

public:
    static constexpr int columnWidth = 640;

    explicit TermsScreen(TermsKind kind, QWidget *parent = nullptr);
};

} // namespace velto
