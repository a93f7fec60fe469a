#pragma once

#include "level/cinematics/Cinematic.h"

/// The ninja is beamed away and tumbles through a tunnel of rings.
class TeleportCinematic : public Cinematic {
public:
    static TeleportCinematic* create() { return engine::make<TeleportCinematic>(); }
    TeleportCinematic();
    static const Contents& contents();

private:
    void createTeleportScene();
    void createTunnelScene();
    void createRing();
    void addTumblingNinja();
};
