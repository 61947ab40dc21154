#pragma once

// The state graph: declared holders, the container that builds them, and how code and widgets
// read and watch them.
#include "providers/state/async_value.h"
#include "providers/state/container.h"
#include "providers/state/factories.h"
#include "providers/state/notifier.h"
#include "providers/state/override.h"
#include "providers/state/ref.h"
#include "providers/state/watcher.h"
