#pragma once

#include "core/Singleton.h"
#include "engine/base/Weak.h"

class Cinematic;

/// Shows a cinematic over the game scene, which waits meanwhile, and tells the scripts when it has ended.
class CinematicManager : public Singleton<CinematicManager>, public engine::Trackable {
public:
    enum cinematicType : int { telepor, secretLab, helicopter, rocket, ufo };

    void playCinematic(cinematicType type);
    void stopCinematic(Cinematic* cinematic);
};
