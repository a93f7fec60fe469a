#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/base/Weak.h"

class Cinematic;

/// Shows a cinematic over the game scene, which waits meanwhile, and tells the scripts when it has ended.
class CinematicManager : public Singleton<CinematicManager>, public engine::Trackable {
public:
    enum cinematicType : int { telepor, secretLab, helicopter, rocket, ufo };

    /// Reads what the cinematic shows, by the name that scripts know it by; nothing for another name.
    static void prefetch(const std::string& name);

    void playCinematic(cinematicType type);
    void stopCinematic(Cinematic* cinematic);
};
