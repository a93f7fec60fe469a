#include "level/cinematics/CinematicManager.h"

#include "engine/scene/Stage.h"
#include "level/cinematics/HelicopterCinematic.h"
#include "level/cinematics/RocketCinematic.h"
#include "level/cinematics/SecretLabCinematic.h"
#include "level/cinematics/TeleportCinematic.h"
#include "level/cinematics/UfoCinematic.h"
#include "scripting/ScriptManager.h"

namespace {

Cinematic* createCinematic(CinematicManager::cinematicType type) {
    switch (type) {
        case CinematicManager::telepor: return TeleportCinematic::create();
        case CinematicManager::secretLab: return SecretLabCinematic::create();
        case CinematicManager::helicopter: return HelicopterCinematic::create();
        case CinematicManager::rocket: return RocketCinematic::create();
        case CinematicManager::ufo: return UfoCinematic::create();
    }
    return nullptr;
}

}

void CinematicManager::playCinematic(cinematicType type) {
    if (Cinematic* cinematic = createCinematic(type)) engine::stage().pushScene(engine::Scene::createWith(cinematic));
}

void CinematicManager::stopCinematic(Cinematic*) {
    engine::stage().popToRootScene();
    if (ScriptManager* scripts = ScriptManager::findInstance()) scripts->sendSignal("cinematicEnded");
}
