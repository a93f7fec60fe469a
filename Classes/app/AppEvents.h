#pragma once

#include "core/Events.h"

/// True asks to switch the pause on or off; false asks only that the game be paused.
inline Events::Event<void, bool> g_onAppPaused;
inline Events::Event<void> g_onAppEntersBackground;
inline Events::Event<void> g_onAppEntersForeground;
