#pragma once

#include "support/built_file.h"

// The host program the build made beside this test, and a library planted where it must never look.
[[nodiscard]] inline QString hostProgram()
{
    return velto::test::builtFile(QStringLiteral(VELTO_HOST_FILE));
}

[[nodiscard]] inline QString plantedApp()
{
    return velto::test::builtFile(QStringLiteral(VELTO_PLANTED_APP_FILE));
}

// The application library the build made, and a stand-in that drives it (driven/memo_typist.cpp).
[[nodiscard]] inline QString appLibrary()
{
    return velto::test::builtFile(QStringLiteral(VELTO_APP_FILE));
}

[[nodiscard]] inline QString memoTypist()
{
    return velto::test::builtFile(QStringLiteral(VELTO_MEMO_TYPIST_FILE));
}
