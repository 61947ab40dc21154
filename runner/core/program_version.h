#pragma once

// The program's version, for both hosts. Plain macros: the Windows resource compiler reads this
// file too.
#define VELTO_VERSION_TEXT "1.0.0+1"
#define VELTO_VERSION_NUMBERS 1, 0, 0, 1
