#pragma once

// The executable's icon group: the window class's icon. Plain macro: the resource compiler reads it.
#define IDI_APP_ICON 101
