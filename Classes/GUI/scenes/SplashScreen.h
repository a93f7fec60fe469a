#pragma once

#include "engine/scene/Layer.h"

/// The first scene: the publishers' logos, the developer's, and on to the main menu.
class SplashScreen : public engine::ColorLayer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static SplashScreen* create() { return engine::make<SplashScreen>(); }
    SplashScreen();

private:
    void runPublisherSplashScreen();
    void runDeveloperSplashScreen();
    static void fadeOut();
};
