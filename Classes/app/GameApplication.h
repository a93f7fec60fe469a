#pragma once

#include "engine/platform/Application.h"

/// Sets the game up at launch, and pauses it while its window is put away.
class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};
