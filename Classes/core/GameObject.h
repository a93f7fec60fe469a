#pragma once

#include "ai/steering/AgentDelegate.h"
#include "core/Attributes.h"
#include "core/CollisionFilters.h"
#include "core/Component.h"
#include "core/ContactCallbacksInterface.h"
#include "core/ObjectSet.h"
#include "core/Sound.h"
#include "physics/Contacts.h"
#include "physics/Queries.h"

#include <string>
#include <string_view>
#include <vector>

class Agent;
class Fluid;
class GameObjectBridge;
class LevelChunk;
class Profile;
class Sensor;
class SoundTable;
class Teleporter;
class Vehicle;
namespace Components {
class ScriptComponent;
}

/// Base of everything that lives in a level. The object manager owns it; others point at it through engine::Weak.
class GameObject : public ContactCallbacksInterface,
                   public AgentDelegate,
                   public Attributes::AttributeContainer<>,
                   public engine::Trackable {
public:
    GameObject(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world,
               b2Body* body = nullptr);
    ~GameObject() override;

    /// The name of its class in the object type table, known from the moment the manager has the object.
    virtual std::string_view getClassName() const { return className; }

    // Updates. Overrides call the base first.

    virtual void preFixedUpdate(float dt);  ///< before each physics step, while active
    virtual void fixedUpdate(float dt);     ///< after each physics step, while active
    virtual void update(float dt);          ///< each frame, even while disabled or out of range
    void preFixedUpdateComponents(float dt);
    void fixedUpdateComponents(float dt);
    void updateComponents(float dt);
    virtual void debugDraw(GLESRenderer* renderer);

    // State.

    bool isInRange() const { return parent ? parent->isInRange() : inRange; }
    bool isActive() const { return enable && !destroyInTheNextTick && !deactiveInTheNextTick && isInRange(); }
    virtual void setEnable(bool value);
    void setInRange(bool value);
    virtual void turnOn(bool on);
    virtual bool isTurnOn() const { return enable; }
    virtual bool isDetectable() const { return true; }
    virtual bool isTeleportable() const { return false; }
    virtual bool obstructPathfinding() const { return false; }

    /// Pushes the attributes read from a save game into the world, or removes an object that the save did not hold.
    virtual void onGameSerializationFinished(int token);

    // Life.

    /// Lowers the life and sets hurtFlag or deadFlag; sends no message. False when the hit was refused.
    virtual bool hurt(float amount, GameObject* attacker);
    virtual void kill(GameObject* attacker);
    virtual float getLifePercent() const;

    /// Called before the manager removes an object marked destroyInTheNextTick, unless noDrops is set.
    virtual void onDestroyed();
    int getMaxDroppedItemsWhenKilled() const { return maxDroppedItemsWhenKilled; }
    int getPercentForDropItemsWhenKilled() const { return percentForDropItemsWhenKilled; }
    /// Where the items that it drops on its removal appear.
    virtual b2Vec2 getDropPoint() const { return getWorldPos(); }

    // Messages. One reaches the object, then its components, then its children, all before the call returns.

    template <class... Args>
    void sendMessage(int messageId, const Args&... args) {
        receiveMessage(messageId, MessageArgs(args...));
    }
    template <class... Args>
    void sendMessageToComponents(int messageId, const Args&... args) {
        components.sendMessage(messageId, MessageArgs(args...));
    }
    virtual void receiveMessage(int messageId, const MessageArgs& args);

    /// Sends to every T but one that has a fixture in the square of that half side.
    template <class T, class... Args>
    static void sendMessageToObjectsInRange(GameObject* leftOut, const b2Vec2& centre, b2World* inWorld, float range,
                                            int messageId, const Args&... args) {
        for (GameObject* object : queryGameObjects(inWorld, squareAround(centre, range))) {
            if (object != leftOut && dynamic_cast<T*>(object)) object->sendMessage(messageId, args...);
        }
    }
    template <class T, class... Args>
    void sendMessageToObjectsInRange(float range, int messageId, const Args&... args) {
        sendMessageToObjectsInRange<T>(this, getWorldPos(), world, range, messageId, args...);
    }

    // Components, scripts and sensors.

    /// Builds a component from the arguments and adds it: addComponent<SpriteRenderer>(this, profile, z).
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Components::Component* addComponent(std::unique_ptr<Components::Component> component);
    void removeComponent(Components::Component* component);

    /// The first component of that class, or null.
    template <class T>
    T* getComponent() const {
        for (Components::Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    Components::ScriptComponent* addScript(const std::string& scriptName);
    void removeScript(const std::string& scriptName);

    /// Calls the function with each script component, in the order of their names.
    void forEachScript(const std::function<void(Components::ScriptComponent&)>& call);

    /// Builds a sensor from the arguments and feeds it with this object's contacts.
    template <class T, class... Args>
    T* addSensor(Args&&... args) {
        return static_cast<T*>(addSensor(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Sensor* addSensor(std::unique_ptr<Sensor> sensor);

    /// Deletes the sensor and destroys its fixture.
    void removeSensor(Sensor* sensor);

    // Bodies.

    b2Body* getMainBody() const override { return mainBody; }
    const std::vector<b2Body*>& getBodies() const { return bodies; }
    void setMainBody(b2Body* body);
    void addSecondaryBody(b2Body* body);
    virtual void removeBody(b2Body* body, bool destroy);
    void enablePhysics(bool on);

    /// The first fixture made on the main body.
    virtual b2Fixture* getMainFixture() const;

    /// Runs the change now or, inside a physics callback, once that has returned and if the object still exists.
    void whenWorldUnlocked(std::function<void()> change);

    /// Switches off the path-finding cells under its solid fixtures.
    void updateLevelNodes();

    // Transform. A move asked for inside a physics callback happens in the object's next update.

    b2Vec2 getWorldPos() const override;
    float getWorldAngle() const override;
    void setLocalPos(const b2Vec2& position, bool notify);
    virtual void setLocalAngle(float radians);
    virtual void setMainBodyWorldTransform(const b2Vec2& position, float radians, bool notify);

    b2Vec2 getLinearVelocity() const override;
    float getAngularVelocity() const override;
    void setLinearVelocity(const b2Vec2& velocity) override;
    void setAngularVelocity(float velocity) override;
    virtual void addLinearVelocity(const b2Vec2& velocity);
    virtual void addAngularVelocity(float velocity);

    /// -1 while it faces left, else 1.
    float getFacing() const { return flipped ? -1.0f : 1.0f; }

    // Attached and linked objects.

    /// A child follows its parent, hears its messages and is removed with it. A null parent detaches. Without a
    /// position, the present world position becomes the offset.
    virtual void attachTo(GameObject* newParent, const b2Vec2* position, float radians);
    virtual void onAttach(GameObject* /*other*/) {}
    virtual void onDetach(GameObject* /*other*/) {}

    /// True when this is the other object or hangs below it.
    bool isPartOf(const GameObject* other) const;
    virtual void addLinkedObject(GameObject* object);
    virtual void removeLinkedObject(GameObject* object);

    // Contacts. Overrides of the first two call the base first: it tells the scripts and the sensors.

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void testPreSolveContacts(b2Contact*, const b2Manifold*) override {}
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

    b2Fixture* ownFixture(b2Contact* contact) const;
    b2Fixture* otherFixture(b2Contact* contact) const;

    /// Null for level geometry.
    GameObject* otherObject(b2Contact* contact) const { return ownerOf(otherFixture(contact)); }

    /// The other object of the contact when it is a T, else null.
    template <class T>
    T* touches(b2Contact* contact) const {
        return dynamic_cast<T*>(otherObject(contact));
    }

    /// The other object of the contact when it is the player or the vehicle he drives, else null.
    GameObject* touchesEnemyTarget(b2Contact* contact) const;

    /// The contact's normal, pointing from the other body to this object: up when it stands on something.
    b2Vec2 contactNormal(b2Contact* contact) const;

    virtual void underwater(Fluid*) {}
    virtual void onEnterFluid(Fluid*) {}
    virtual void onExitFluid(Fluid*) {}

    // The steering agent's reports.

    void onTargetReached() override {}
    void onBlocked() override {}
    void onStop() override {}
    void onMove() override {}
    void onJump() override {}
    bool hitFloor() const override { return false; }
    float getSpeedModifier() const override { return 1.0f; }

    // The sounds of its profile, by key.

    std::string getSound(std::string_view key) const;
    void playProfileSound(std::string_view key) const;
    void playProfileSoundNearTarget(std::string_view key, float distanceSquared = k_earshotSquared) const;

    void setTeleporterDst(Teleporter* teleporter);
    Teleporter* getTeleporterDst() const;
    void setVehicle(Vehicle* driven);
    Vehicle* getVehicle() const;

    /// Counts the objects made in this level.
    static inline int s_counter = 0;

    /// Fired just before the manager deletes an object.
    static Events::Event<void, GameObject*> s_onGameObjectDestroyed;

    /// Fired with "enabled and in range" whenever that may have changed.
    Events::Event<void, bool> onSetEnable;

    const std::int64_t creationOrder;
    unsigned id = 0;  ///< for a serializable object, the same each time its level is loaded
    std::string name;
    std::string profileName;
    b2World* const world;

    float life = 0.0f;
    float maxLife = 0.0f;
    float damage = 0.0f;  ///< what it deals
    float speed = 0.0f;
    float time = 0.0f;  ///< seconds spent enabled

    bool enable = true;
    bool inRange = true;   ///< its chunk of the level is active
    bool cullable = true;  ///< false: always in range, and turnOn does nothing
    bool deadFlag = false;
    bool hurtFlag = false;      ///< stays set until a state clears it
    bool destructible = false;  ///< removed when it dies
    bool destroyInTheNextTick = false;
    bool noDrops = false;  ///< its removal drops no items and skips onDestroyed
    bool deactiveInTheNextTick = false;
    bool flipped = false;  ///< faces left
    bool blood = false;
    bool flammable = true;
    bool splittable = false;  ///< explosions cut its polygons
    bool castShadows = false;
    bool serializable = false;
    int serializationToken = 0;  ///< stamped by the save-game loader on the objects it restores
    int maxDroppedItemsWhenKilled = 0;
    int percentForDropItemsWhenKilled = 0;

    b2Vec2 localPos;     ///< relative to the parent, if there is one
    float angle = 0.0f;  ///< likewise; radians
    b2Vec2 linearVelocity{0.0f, 0.0f};
    float angularVelocity = 0.0f;
    b2Body* mainBody = nullptr;

    GameObject* parent = nullptr;
    ObjectSet<> children;
    ObjectSet<> linkedObjects;

    std::unique_ptr<Agent> agent;
    std::unique_ptr<GameObjectBridge> bridge;  ///< its handle in scripts
    Components::ComponentsContainer components;

protected:
    /// For an update that replaces the base's.
    void applyPendingTransform();

    /// Every move by hand ends here, so an object of several bodies can take the others along.
    virtual void placeMainBody(const b2Vec2& position, float radians);

private:
    friend class GameObjectManager;

    void bindAttributes();
    void readProfile(const Profile& profile);
    void applyEnable();
    void followChunk();
    void splashBlood() const;

    b2Transform parentTransform() const;
    float parentAngle() const;
    bool deferTransform(bool notify);
    void syncWithBody();
    void leaveParent();

    std::string_view className = "GameObject";
    std::vector<b2Body*> bodies;
    SafeList<std::unique_ptr<Sensor>> sensors;
    std::shared_ptr<const SoundTable> sounds;
    engine::Weak<GameObject> vehicle;
    engine::Weak<Teleporter> teleporterDst;
    Events::Subscription saveLoaded;
    bool hasScripts = false;

    LevelChunk* chunk = nullptr;
    b2Vec2 chunkLookupPos{0.0f, 0.0f};

    bool transformPending = false;
    bool notifyPending = false;
    b2Vec2 pendingPos{0.0f, 0.0f};
    float pendingAngle = 0.0f;
};
