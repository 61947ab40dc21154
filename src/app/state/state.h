#pragma once

// The state graph: declared providers, the container that builds them, and how code and widgets
// read and watch them.
#include "state/async_value.h"
#include "state/container.h"
#include "state/factories.h"
#include "state/notifier.h"
#include "state/override.h"
#include "state/ref.h"
#include "state/watcher.h"
