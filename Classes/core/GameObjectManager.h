#pragma once

#include "core/GameObject.h"
#include "core/Singleton.h"
#include "core/WorldContactListener.h"

class Boss;
class Character;
class DebrisManagerObject;
class ExplosionManager;
class LevelGrid;
class ParticleManagerObject;

/// The world of one level: it owns the objects and the physics, and advances them in fixed steps. Its destructor also
/// ends the level's other singletons.
class GameObjectManager : public VariadicSingleton<GameObjectManager> {
public:
    GameObjectManager();
    ~GameObjectManager() override;

    /// Builds an object of the profile's "type", adds it and enables it as the profile says. Null for an unknown type.
    /// Inside a physics callback only objects without a body may be made: see GameObject::whenWorldUnlocked.
    GameObject* createObject(const Profile* profile, const b2Vec2& position, bool serializable = false);

    /// The same from the profile of that name ("PointLight").
    GameObject* createObject(const std::string& profileName, const b2Vec2& position, bool serializable = false);
    /// Reads now what making such an object later would read: its profile, and what its type reads besides.
    static void preloadObject(const std::string& profileName);

    /// Null as well when the profile's object is no T.
    template <class T, class Source>
    T* createObject(const Source& profileOrName, const b2Vec2& position, bool serializable = false) {
        return dynamic_cast<T*>(createObject(profileOrName, position, serializable));
    }

    /// Takes over an object that was built some other way.
    template <class T>
    T* addGameObject(std::unique_ptr<T> object) {
        T* added = object.get();
        adopt(std::move(object));
        return added;
    }

    /// Announces and deletes the object at once (inside a physics callback: once that has returned).
    /// Ordinary code sets GameObject::destroyInTheNextTick instead.
    void removeGameObject(GameObject* object);

    /// The one way to destroy a body. Inside a physics callback it waits until that has returned.
    void destroyBody(b2Body* body, bool tellOwner);
    void addDebris(b2Body* piece, b2Body* source);

    /// Once a frame: up to two fixed steps, then the per-frame passes with the time that was stepped.
    void updateWorld(float dt);
    void preFixedUpdate(float dt);
    void fixedUpdate(float dt);
    void update(float dt);
    void debugDraw(GLESRenderer* renderer);

    /// True while the level is being taken down.
    bool isEnding() const { return ending; }

    void switchPause();
    bool isInPause() const { return inPause; }

    /// While frozen, only scripts, views and walking along paths go on.
    void setGameFrozen(bool frozen) { gameFrozen = frozen; }
    bool isGameFrozen() const { return gameFrozen; }
    void startSelfdestructionCountDown(float seconds);
    void stopSelfdestruction() { selfdestructionRunning = false; }

    GameObject* getObjFromId(unsigned id) const;
    GameObject* getGameObject(std::string_view name) const;

    /// What enemies aim at: the vehicle that the player drives, else the player, else null.
    GameObject* getEnemyTarget() const;

    /// Made on first request; null inside a physics callback if it is not there yet.
    ParticleManagerObject* getParticleObject();
    LevelGrid* getLevelGrid() const { return levelGrid.get(); }
    ExplosionManager* getExplosionManager() const { return explosionManager.get(); }
    const ObjectSet<Fluid>& getFluids() const { return fluids; }
    void addFluid(Fluid* fluid);
    void removeFluid(Fluid* fluid);

    /// Every object, in the order of the updates. A range-for survives objects being added and removed.
    const SafeList<std::unique_ptr<GameObject>>& getObjects() const { return objects; }

private:
    // These two come first, as they must outlive everything else.
    WorldContactListener contactListener;
    std::unique_ptr<b2World> ownedWorld;

public:
    b2World* const world;
    b2Body* const groundBody;  ///< static and at the origin: an anchor for joints

    Character* player = nullptr;
    DebrisManagerObject* debrisManager = nullptr;
    ObjectSet<Boss> bosses;

    float gameTime = 0.0f;  ///< scaled seconds since the level began
    float timeScale = 1.0f;
    float accumulator = 0.0f;  ///< scaled seconds that no step has consumed yet

    // Seconds left, counted in stepped time.
    float invisibilityTimer = 0.0f;
    float bulletTimeTimer = 0.0f;
    float godModeTimer = 0.0f;
    float selfdestructionTimer = 0.0f;
    bool selfdestructionRunning = false;

private:
    using ComponentPass = void (Components::Component::*)(float);

    void adopt(std::unique_ptr<GameObject> object);
    void forget(GameObject* object);
    int takeSteps(float scaledTime);
    void step();
    void runFrozenPass(ComponentPass pass, float dt);
    void updateOrRemove(GameObject* object, float dt);
    void dropAmmunition(const GameObject& object);
    void updateSelfdestruction(float dt);
    void updatePowerUpTimers(float dt);

    SafeList<std::unique_ptr<GameObject>> objects;
    ObjectSet<Fluid> fluids;
    ParticleManagerObject* particleObject = nullptr;
    std::unique_ptr<ExplosionManager> explosionManager;
    std::unique_ptr<LevelGrid> levelGrid;
    bool gameFrozen = false;
    bool inPause = false;
    bool ending = false;
};

/// The running level's GameObjectManager::getEnemyTarget().
GameObject* getEnemyTarget();
