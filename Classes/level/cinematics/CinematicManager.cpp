/*
 * Starts cinematics by type, prefetches them by name and brings the game scene back when one ends.
 * A single table serves both lookups. playCinematic pushes a new scene over the game, and the
 * cinematic's destructor later calls stopCinematic, which pops it and signals the scripts.
 */
#include "level/cinematics/CinematicManager.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "level/cinematics/HelicopterCinematic.h"
#include "level/cinematics/RocketCinematic.h"
#include "level/cinematics/SecretLabCinematic.h"
#include "level/cinematics/TeleportCinematic.h"
#include "level/cinematics/UfoCinematic.h"
#include "scripting/ScriptManager.h"

namespace {

// The contents are reached through a function, so they are not needed when this table is
// initialised.
struct Kind {
    const char* name;  ///< as in the scripts' table of types
    Cinematic* (*create)();
    const Cinematic::Contents& (*contents)();
};

/// In the order of the types.
const Kind k_kinds[] = {
    {"telepor", []() -> Cinematic* { return TeleportCinematic::create(); }, TeleportCinematic::contents},
    {"secretLab", []() -> Cinematic* { return SecretLabCinematic::create(); }, SecretLabCinematic::contents},
    {"helicopter", []() -> Cinematic* { return HelicopterCinematic::create(); }, HelicopterCinematic::contents},
    {"rocket", []() -> Cinematic* { return RocketCinematic::create(); }, RocketCinematic::contents},
    {"ufo", []() -> Cinematic* { return UfoCinematic::create(); }, UfoCinematic::contents},
};

}

void CinematicManager::prefetch(const std::string& name) {
    // The name is compared as text, not by pointer, and must match exactly: "telepor" finds an
    // entry, "teleport" does not.
    const auto kind = std::ranges::find(k_kinds, name, &Kind::name);
    if (kind != std::end(k_kinds)) Cinematic::prefetch(kind->contents());
}

void CinematicManager::playCinematic(cinematicType type) {
    // The type is an index into the table, so with five entries 0 to 4 are valid, and 5 or -1
    // would read outside it.
    if (type < 0 || type >= static_cast<int>(std::size(k_kinds))) return;
    engine::stage().pushScene(engine::Scene::createWith(k_kinds[type].create()));
}

void CinematicManager::stopCinematic(Cinematic*) {
    engine::stage().popToRootScene();
    // The lookup may give null, in which case the scene is still popped but no signal goes out.
    if (ScriptManager* scripts = ScriptManager::findInstance()) scripts->sendSignal("cinematicEnded");
}
