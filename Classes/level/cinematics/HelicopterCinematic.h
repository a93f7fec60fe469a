#pragma once

#include "level/cinematics/Cinematic.h"

/// A flight across the map, then the ninja at the helicopter's open door.
class HelicopterCinematic : public Cinematic {
public:
    static HelicopterCinematic* create() { return engine::make<HelicopterCinematic>(); }
    HelicopterCinematic();
    static const Contents& contents();

private:
    void createMapScene();
    void createIndoorScene();
    void addRouteDot(engine::Node* map);

    float pathTime = 0.0f;
};
