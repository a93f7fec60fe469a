/*
 * Owns the physics world and the level's objects, and drives both from frame time. Each frame is
 * cut into fixed steps, in which objects and components run before and after the physics, and a
 * single update for the whole frame follows. While physics callbacks run, removals and body
 * destruction are postponed through BodyQueue, because Box2D forbids such changes during a step.
 * Adopting an object also fills shortcuts such as the player and the debris manager, and removing
 * it clears them before it is deleted, so the shortcuts may be null at any time.
 */
#include "core/GameObjectManager.h"

#include "ai/pathfinding/AIPlatformerPathfindingComponent.h"
#include "app/GameOptions.h"
#include "core/Factory.h"
#include "core/GraphicsManager.h"
#include "core/InputManager.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "enemies/bosses/Boss.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/LevelGrid.h"
#include "level/RoomManager.h"
#include "level/TerrainManager.h"
#include "level/cinematics/CinematicManager.h"
#include "level/save/SerializationManager.h"
#include "physics/BodyQueue.h"
#include "player/Character.h"
#include "player/items/AmmoItem.h"
#include "player/projectiles/BulletsPool.h"
#include "player/projectiles/FirePool.h"
#include "player/vehicles/Vehicle.h"
#include "scripting/ScriptComponent.h"
#include "scripting/ScriptManager.h"
#include "world/ParticleManagerObject.h"
#include "world/Room.h"
#include "world/explosions/DebrisManagerObject.h"
#include "world/explosions/ExplosionManager.h"
#include "world/fluids/Fluid.h"
#include "world/lights/LightGameObject.h"

using Components::Component;

namespace {

const b2Vec2 k_gravity{0.0f, -10.0f};
constexpr float k_stepsPerSecond = 59.999996f;  // the float below 60, as k_fixedStep is the one above 1/60
// Two steps cover about 1/30 s, so at lower frame rates the game runs slower than the clock.
constexpr int k_maxStepsPerFrame = 2;
constexpr int k_velocityIterations = 4;
constexpr int k_positionIterations = 1;

constexpr float k_dropScatterSpeed = 3.0f;  // m/s
constexpr float k_dropRiseSpeed = 6.0f;

b2Body* createGroundBody(b2World* world) {
    // A default definition gives a static body at the origin; having no fixtures, it touches
    // nothing.
    const b2BodyDef definition;
    return world->CreateBody(&definition);
}

/// True in the call in which a running timer runs out.
bool expires(float& timer, float dt) {
    // Zero means not running, so the end is reported once: 0.01 less a dt of 0.016 is clamped to 0
    // and returns true, and the next call returns false.
    if (timer <= 0.0f) return false;
    timer = std::max(timer - dt, 0.0f);
    return timer == 0.0f;
}

template <class Kind>
void runPassOnKind(GameObject* object, void (Component::*pass)(float), float dt) {
    // Checked anew for each kind, as the pass for the kind before may have disabled or removed the
    // object.
    if (!object || !object->isActive()) return;
    for (Component* component : object->components) {
        if (component->isEnable() && dynamic_cast<Kind*>(component)) (component->*pass)(dt);
    }
}

void endLevelSingletons() {
    WeatherSystem::destroyInstance();
    BulletsPool::destroyInstance();
    FirePool::destroyInstance();
    GraphicsManager::destroyInstance();
    ScriptManager::destroyInstance();
    TerrainManager::destroyInstance();
    RoomManager::destroyInstance();
    CinematicManager::destroyInstance();
}

// These events are static and outlive the manager; without the reset, listeners from this level
// would still be called in the next one.
void resetLevelEvents() {
    Character::s_onPlayerEquip.reset();
    GameObject::s_onGameObjectDestroyed.reset();
    InputManager::s_shootPressedEvent.reset();
    Room::s_onRoomCreated.reset();
    Room::s_onRoomDestroyed.reset();
    Room::s_onPlayerVisits.reset();
    SerializationManager::s_onGameSerializationFinished.reset();
    Vehicle::s_onPlayerEntersVehicle.reset();
    Vehicle::s_onPlayerExitsVehicle.reset();
}

}

GameObjectManager::GameObjectManager()
    : ownedWorld(std::make_unique<b2World>(k_gravity)), world(ownedWorld.get()), groundBody(createGroundBody(world)) {
    engine::random::seedFromClock();
    world->SetContactListener(&contactListener);
    explosionManager = std::make_unique<ExplosionManager>(world);
    levelGrid = std::make_unique<LevelGrid>(world);
    // Comes last, when the explosion manager and level grid exist. Its adoption sets
    // debrisManager, which addDebris relies on.
    createObject("DebrisManagerObject", b2Vec2_zero);
}

GameObjectManager::~GameObjectManager() {
    // Keeps getParticleObject from creating a new object while the loop below empties the list.
    // The loop takes the front afresh each time because one removal may bring others with it. It
    // must not run while BodyQueue is held: removeGameObject would then only postpone, and the
    // list would never empty.
    ending = true;
    while (GameObject* object = objects.front()) removeGameObject(object);
    endLevelSingletons();
    // Only after the objects are gone, since each removal still fires s_onGameObjectDestroyed.
    resetLevelEvents();
    // Released by hand while the world, which both were built on, still exists.
    explosionManager.reset();
    levelGrid.reset();
    GameObject::s_counter = 0;
}

GameObject* GameObjectManager::createObject(const Profile* profile, const b2Vec2& position, bool serializable) {
    const auto& types = Factory<GameObject>::getMap();
    const auto type = types.find(profile->getDefaultAttributeForKeyAsString("type"));
    // A type missing from the factory gives null, so callers that take names from data must check.
    if (type == types.end()) return nullptr;
    GameObject* object = addGameObject(type->second.create(profile, position, serializable, world));
    // Enabled only once the manager owns it, so whatever setEnable triggers can already find the
    // object.
    object->setEnable(profile->getDefaultAttributeForKeyAsBool("enabled"));
    return object;
}

GameObject* GameObjectManager::createObject(const std::string& profileName, const b2Vec2& position, bool serializable) {
    // The name comes without its extension: "crate" loads "crate.plist".
    return createObject(Profile::profileWithName(profileName + ".plist"), position, serializable);
}

void GameObjectManager::preloadObject(const std::string& profileName) {
    const Profile* profile = Profile::profileWithName(profileName + ".plist");
    const auto& types = Factory<GameObject>::getMap();
    const auto type = types.find(profile->getDefaultAttributeForKeyAsString("type"));
    // Creates no object; a type without a preload function is skipped.
    if (type != types.end() && type->second.preload) type->second.preload();
}

void GameObjectManager::adopt(std::unique_ptr<GameObject> owned) {
    GameObject* object = owned.get();
    objects.append(std::move(owned));
    // An object whose class is not in the factory keeps the default name "GameObject".
    if (const auto name = Factory<GameObject>::nameOf(*object); !name.empty()) object->className = name;

    // A later Character takes the place of an earlier one as the player.
    if (auto* character = dynamic_cast<Character*>(object)) player = character;
    if (auto* debris = dynamic_cast<DebrisManagerObject*>(object)) debrisManager = debris;
    if (auto* fluid = dynamic_cast<Fluid*>(object)) addFluid(fluid);
    bosses.insert(dynamic_cast<Boss*>(object));
    auto* light = dynamic_cast<LightGameObject*>(object);
    if (light && Box2dShadowEngine::findInstance()) Box2dShadowEngine::findInstance()->addLight(light);
}

void GameObjectManager::removeGameObject(GameObject* object) {
    if (BodyQueue::isHeld()) {
        // The mark makes isActive false at once, so the object stops acting before it is really
        // removed. If something else removes it first, whenWorldUnlocked drops the second attempt.
        object->destroyInTheNextTick = true;
        return object->whenWorldUnlocked([this, object] { removeGameObject(object); });
    }
    // Declared before the owning pointer, so the batch ends only after the object's destructor has
    // run.
    const BodyQueue::Batch batch;
    // Taking the object out of the list first makes a nested or repeated removal find nothing and
    // return. The pointer keeps it alive until the function ends, so forget and the listeners
    // still see a whole object.
    const std::unique_ptr<GameObject> removed = objects.take(object);
    if (!removed) return;
    forget(object);
    GameObject::s_onGameObjectDestroyed.notify(object);
}

void GameObjectManager::forget(GameObject* object) {
    if (object == player) player = nullptr;
    if (object == debrisManager) debrisManager = nullptr;
    if (object == particleObject) particleObject = nullptr;
    if (auto* fluid = dynamic_cast<Fluid*>(object)) removeFluid(fluid);
    bosses.erase(object);
}

void GameObjectManager::addFluid(Fluid* fluid) {
    fluids.insert(fluid);
}

void GameObjectManager::removeFluid(Fluid* fluid) {
    fluids.erase(fluid);
}

void GameObjectManager::destroyBody(b2Body* body, bool tellOwner) {
    BodyQueue::run(body, [this, body, tellOwner] {
        // The fluids and the owner let go of the body first, so neither is left with a dangling
        // pointer. The owner is looked up here, not at the call, because this may run later.
        for (Fluid* fluid : fluids) fluid->forgetBody(body);
        if (GameObject* owner = tellOwner ? ownerOf(body) : nullptr) owner->removeBody(body, false);
        // The body keeps its owner to the last, so that plates and sensors hear who has left.
        world->DestroyBody(body);
        BodyQueue::forget(body);
    });
}

void GameObjectManager::addDebris(b2Body* piece, b2Body* source) {
    if (debrisManager) {
        debrisManager->addDebris(piece, source);
    } else {
        // With no debris manager, as when it has already been removed at the end of a level,
        // nothing would look after the piece.
        destroyBody(piece, true);
    }
}

void GameObjectManager::updateWorld(float dt) {
    if (inPause) {
        // Drops the time left over from before the pause, so none of it counts towards a step on
        // resuming.
        accumulator = 0.0f;
        return;
    }
    // Slow motion makes steps rarer, not shorter: at a timeScale of 0.5 and 60 frames a second, a
    // step falls due about every second frame.
    const float scaledTime = dt * timeScale;
    gameTime += scaledTime;
    levelGrid->update();

    const int steps = takeSteps(scaledTime);
    for (int i = 0; i < steps; ++i) {
        if (gameFrozen) {
            runFrozenPass(&Component::preFixedUpdate, dt);
            runFrozenPass(&Component::fixedUpdate, dt);
        } else {
            step();
        }
    }

    // The update gets the time really simulated, not dt. In a frame without a step that is 0, yet
    // the update still runs and removes marked objects.
    const float steppedTime = static_cast<float>(steps) * k_fixedStep;
    if (gameFrozen) {
        runFrozenPass(&Component::update, dt);
        ScriptManager::getInstance()->update(steppedTime);
    } else {
        update(steppedTime);
    }
}

int GameObjectManager::takeSteps(float scaledTime) {
    accumulator += scaledTime;
    // From an empty accumulator, 0.06 s makes three steps due: 0.01 s stays for the next frame and
    // two steps are returned. A negative time gives none.
    const int due = std::max(static_cast<int>(accumulator * k_stepsPerSecond), 0);
    // The time of the steps beyond the cap is dropped, so that one slow frame does not slow the next.
    accumulator -= static_cast<float>(due) * k_fixedStep;
    return std::min(due, k_maxStepsPerFrame);
}

void GameObjectManager::step() {
    preFixedUpdate(k_fixedStep);
    {
        // The hold makes moves and removals asked for in contact callbacks wait. It is declared
        // second and so ends before the batch, and both have ended when fixedUpdate starts.
        const BodyQueue::Batch batch;
        const BodyQueue::Hold hold;
        world->Step(k_fixedStep, k_velocityIterations, k_positionIterations);
    }
    fixedUpdate(k_fixedStep);
}

void GameObjectManager::preFixedUpdate(float dt) {
    for (GameObject* object : objects) {
        if (object->isActive()) object->preFixedUpdate(dt);
    }
    // A second loop, so that every object has had its turn before the first component runs.
    for (GameObject* object : objects) object->preFixedUpdateComponents(dt);
}

void GameObjectManager::fixedUpdate(float dt) {
    for (GameObject* object : objects) {
        if (object->isActive()) object->fixedUpdate(dt);
    }
    for (GameObject* object : objects) object->fixedUpdateComponents(dt);
    explosionManager->update();
}

void GameObjectManager::runFrozenPass(ComponentPass pass, float dt) {
    // Held weakly because a script may remove the object; the later kinds then get null and are
    // skipped.
    for (const engine::Weak<GameObject> object : objects) {
        runPassOnKind<Components::AIPlatformerPathfindingComponent>(object, pass, dt);
        runPassOnKind<Components::ScriptComponent>(object, pass, dt);
        runPassOnKind<Components::RenderComponent>(object, pass, dt);
    }
}

void GameObjectManager::update(float dt) {
    // Runs first, so a player killed by the countdown is dealt with in the same frame's object
    // loop.
    updateSelfdestruction(dt);
    for (GameObject* object : objects) updateOrRemove(object, dt);
    for (GameObject* object : objects) object->updateComponents(dt);
    ScriptManager::getInstance()->update(dt);
    updatePowerUpTimers(dt);
}

void GameObjectManager::updateOrRemove(GameObject* object, float dt) {
    // Removal wins over deactivation when both are marked.
    if (object->destroyInTheNextTick) {
        const engine::Weak<GameObject> dying = object;  // its last words may remove it
        if (!object->noDrops) {
            dropAmmunition(*object);
            object->onDestroyed();
        }
        if (dying) removeGameObject(object);
    } else if (object->deactiveInTheNextTick) {
        // Takes the place of the update for this frame.
        object->setEnable(false);
    } else {
        object->update(dt);
    }
}

void GameObjectManager::dropAmmunition(const GameObject& object) {
    for (int attempt = 0; attempt < object.getMaxDroppedItemsWhenKilled(); ++attempt) {
        // Each attempt draws on its own: at 30 percent a draw of 29 drops an item and one of 30
        // does not.
        if (engine::random::below(100) >= object.getPercentForDropItemsWhenKilled()) continue;
        Weapon* weapon = AmmoItem::getRandomWeaponToReload();
        // No weapon to reload ends all remaining attempts, not just this one.
        if (!weapon) return;
        const Profile* profile = Profile::profileWithName(AmmoItem::getProfileNameForWeapon(weapon));
        AmmoItem* item =
            addGameObject(std::make_unique<AmmoItem>(profile, object.getDropPoint(), false, world, weapon));
        item->setLinearVelocity({engine::random::range(-k_dropScatterSpeed, k_dropScatterSpeed), k_dropRiseSpeed});
    }
}

void GameObjectManager::updateSelfdestruction(float dt) {
    if (!selfdestructionRunning) return;
    // Counts simulated time, so the countdown stands still while paused or frozen and slows with
    // timeScale.
    selfdestructionTimer -= dt;
    if (selfdestructionTimer > 0.0f) return;
    // Cleared before the kill, so the player is killed once per countdown.
    selfdestructionRunning = false;
    if (player) player->kill(nullptr);
}

void GameObjectManager::updatePowerUpTimers(float dt) {
    // The timer is tested first, so it runs down even without a player.
    if (expires(invisibilityTimer, dt) && player) player->detectable = true;
    // This timer is itself slowed by timeScale: 3 s at a scale of 0.5 last about 6 s on the clock.
    if (expires(bulletTimeTimer, dt)) timeScale = 1.0f;
    if (expires(godModeTimer, dt) && player) player->setGodMode(false);
}

void GameObjectManager::debugDraw(GLESRenderer* renderer) {
    for (GameObject* object : objects) {
        if (object->isActive()) object->debugDraw(renderer);
    }
}

void GameObjectManager::switchPause() {
    inPause = !inPause;
    if (inPause) {
        if (GameOptions::s_musicActive && engine::audio::isMusicPlaying()) engine::audio::pauseMusic();
        // Effects are stopped for good; only the music is taken up again on resuming.
        if (GameOptions::s_soundActive) engine::audio::stopAllEffects();
    } else if (GameOptions::s_musicActive) {
        engine::audio::resumeMusic();
    }
}

void GameObjectManager::startSelfdestructionCountDown(float seconds) {
    // A second call replaces the running countdown. Zero or less kills the player in the next
    // update.
    selfdestructionTimer = seconds;
    selfdestructionRunning = true;
}

GameObject* GameObjectManager::getObjFromId(unsigned id) const {
    for (GameObject* object : objects) {
        if (object->id == id) return object;
    }
    return nullptr;
}

GameObject* GameObjectManager::getGameObject(std::string_view name) const {
    // Objects without a name hold an empty one, so an empty query would match the first of them.
    if (name.empty()) return nullptr;
    for (GameObject* object : objects) {
        if (object->name == name) return object;
    }
    return nullptr;
}

GameObject* GameObjectManager::getEnemyTarget() const {
    if (player && player->getVehicle()) return player->getVehicle();
    return player;
}

ParticleManagerObject* GameObjectManager::getParticleObject() {
    // Created on first use, but not while the level ends or a physics callback runs. If none
    // exists by then the result is null, which callers must expect.
    if (!particleObject && !ending && !BodyQueue::isHeld()) {
        particleObject = createObject<ParticleManagerObject>("ParticleManagerObject", b2Vec2_zero);
    }
    return particleObject;
}

GameObject* getEnemyTarget() {
    const GameObjectManager* manager = GameObjectManager::findInstance();
    // Null without a manager or a player, so it can be asked outside a level.
    return manager ? manager->getEnemyTarget() : nullptr;
}
