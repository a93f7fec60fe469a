#pragma once

#include "level/cinematics/Cinematic.h"

/// A flying saucer escapes into space, and newspapers spin in.
class UfoCinematic : public Cinematic {
public:
    static UfoCinematic* create() { return engine::make<UfoCinematic>(); }
    UfoCinematic();
    static const Contents& contents();

private:
    void createUfoScene();
    void createNewspaperScene();
    void addSaucer(engine::Vec2 vanishingPoint);
    void addFlash(engine::Vec2 position);
    void addNewspaper(const std::string& name, float waitSeconds);
};
