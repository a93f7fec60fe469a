/*
 * Gives game objects their shared behaviour: settings come from a profile, state is bound for
 * saving, motion follows a physics body or plain velocities, and contacts, messages and updates
 * are passed on to scripts, sensors, components and children. Whether an object takes part depends
 * on its enable flag and on being in range, and a change of either goes through applyEnable to the
 * bodies and subscribers. Death and failed loads only raise destroyInTheNextTick, so objects are
 * not deleted in the middle of a call.
 */
#include "core/GameObject.h"

#include "ai/Sensor.h"
#include "ai/pathfinding/AStarPathFinder.h"
#include "ai/steering/Agent.h"
#include "core/GameObjectManager.h"
#include "core/Hash.h"
#include "core/Profile.h"
#include "core/Sound.h"
#include "core/Units.h"
#include "graphics/GLESRenderer.h"
#include "level/LevelGrid.h"
#include "level/LevelManager.h"
#include "level/save/SerializationManager.h"
#include "physics/BodyQueue.h"
#include "player/vehicles/Vehicle.h"
#include "scripting/GameObjectBridge.h"
#include "scripting/ScriptComponent.h"
#include "world/ParticleManagerObject.h"
#include "world/portals/Teleporter.h"

#include <map>

using Components::ScriptComponent;

namespace {

// Squared, so an object moves about 0.32 units before its chunk is looked up again.
constexpr float k_chunkLookupDistanceSquared = 0.1f;
const b2Color4f k_linkColor{0.25f, 1.0f, 0.25f, 1.0f};

std::int64_t g_objectsEverMade = 0;

/// What tells a placed object from every other, each time its level is loaded.
std::string placement(const std::string& name, const b2Vec2& position) {
    // Saved objects with the same name, level and position would share an id, so that combination
    // has to be unique. Changing any of the three in a level changes the id too.
    return name + LevelManager::getInstance()->currentLevel + std::to_string(position.x) + std::to_string(position.y);
}

}

Events::Event<void, GameObject*> GameObject::s_onGameObjectDestroyed;

GameObject::GameObject(const Profile* profile, const b2Vec2& position, bool saved, b2World* world, b2Body* body)
    : creationOrder(g_objectsEverMade++), world(world), localPos(position) {
    // Has to come first: the id is built from name and the agent takes speed.
    readProfile(*profile);
    bindAttributes();
    // Both the caller and the profile must ask for saving.
    serializable = saved && profile->getDefaultAttributeForKeyAsBool("serializable");
    // A saved object needs an id that comes out the same at every load; the others just take the
    // running counter.
    id = sdbmHash(serializable ? placement(name, position) : std::to_string(s_counter));
    ++s_counter;

    agent = std::make_unique<Agent>(this, speed, profile->getDefaultAttributeForKeyAsFloat("angularSpeed"));
    agent->setLoopType(profile->parseLoopType());
    bridge = std::make_unique<GameObjectBridge>(this);
    if (body) setMainBody(body);

    const std::string script = profile->getDefaultAttributeForKeyAsString("script");
    if (!script.empty()) addScript(script);
    if (serializable) {
        saveLoaded = SerializationManager::s_onGameSerializationFinished.subscribe(
            [this](int token) { onGameSerializationFinished(token); });
    }
}

GameObject::~GameObject() {
    // Cancelled first, so that a finished load cannot call into an object that is being taken
    // apart.
    saveLoaded.cancel();
    bridge.reset();               // the scripts of others hear its contacts end, and must not reach it any more
    destroyInTheNextTick = true;  // keeps the ends of its contacts from its own scripts
    // Leaves the parent's set first, so that the parent keeps no pointer to a deleted child.
    if (parent) parent->children.erase(this);
    for (GameObject* child : children) GameObjectManager::getInstance()->removeGameObject(child);
    // A child that is still here was being removed already, and has brought its parent down with it.
    for (GameObject* child : children) child->parent = nullptr;
    for (GameObject* linked : linkedObjects) linked->removeLinkedObject(this);
    while (!bodies.empty()) removeBody(bodies.front(), true);

    // The bodies are gone by now, so their last contacts ended while weak references still worked.
    // Components are deleted here and not along with the members, because they hold a plain
    // pointer to this object and its fields are still intact.
    expireWeakReferences();
    for (Components::Component* component : components) components.removeComponent(component);
}

void GameObject::readProfile(const Profile& profile) {
    profileName = profile.getName();
    sounds = profile.getSounds();
    name = profile.getDefaultAttributeForKeyAsString("name");
    speed = profile.getDefaultAttributeForKeyAsFloat("speed");
    damage = profile.getDefaultAttributeForKeyAsFloat("damage");
    // The object starts with full life, and maxLife stays as the upper limit in hurt().
    life = maxLife = profile.getDefaultAttributeForKeyAsFloat("hp");
    // The profile gives degrees; the member holds radians.
    angle = toRadians(profile.getDefaultAttributeForKeyAsFloat("angle"));
    destructible = profile.getDefaultAttributeForKeyAsBool("destructible");
    blood = profile.getDefaultAttributeForKeyAsBool("blood");
    castShadows = profile.getDefaultAttributeForKeyAsBool("castShadows");
    maxDroppedItemsWhenKilled = profile.getDefaultAttributeForKeyAsInt("maxDroppedItemsWhenKilled");
    percentForDropItemsWhenKilled = profile.getDefaultAttributeForKeyAsInt("percentForDropItemsWhenKilled");
}

void GameObject::bindAttributes() {
    // In lower case, these names are the element names in a save. After renaming one, an older
    // save's element is skipped and the member keeps the value it had.
    Bind("attrib_id", &id);
    Bind("attrib_enable", &enable);
    Bind("attrib_life", &life);
    Bind("attrib_destroyInTheNextTick", &destroyInTheNextTick);
    Bind("attrib_deactiveInTheNextTick", &deactiveInTheNextTick);
    Bind("attrib_flipped", &flipped);
    Bind("attrib_angle", &angle);
    Bind("attrib_pos", &localPos);
    Bind("attrib_linearVelocity", &linearVelocity);
    Bind("attrib_angularVelocity", &angularVelocity);
    Bind("attrib_time", &time);
    Bind("attrib_profileName", &profileName);
    Bind("attrib_waypointIndex", &waypointIndex);
    Bind("attrib_waypointDir", &waypointDir);
    Bind("attrib_pauseTime", &pauseTime);
}

void GameObject::preFixedUpdate(float dt) {
    // Depends on the enable flag alone, so time also runs while the object is out of range.
    if (enable) time += dt;
}

void GameObject::fixedUpdate(float dt) {
    if (!isActive()) return;
    // When the parent turns round, the child is mirrored once: a local position of (3,1) becomes
    // (-3,1). Copying the flag keeps the next step from mirroring it back.
    if (parent && flipped != parent->flipped) {
        flipped = parent->flipped;
        setLocalPos({-localPos.x, localPos.y}, true);
    }
    // With a body the physics step has done the moving and the result is only fetched. Without one
    // the velocities are applied here: 2 units per second over 0.5 seconds adds 1.
    if (mainBody) {
        syncWithBody();
    } else {
        localPos += dt * linearVelocity;
        angle += dt * angularVelocity;
    }
    agent->update(dt);
}

void GameObject::update(float) {
    // Goes first because the chunk is looked up from the resulting position.
    applyPendingTransform();
    followChunk();
}

void GameObject::followChunk() {
    // An inactive object keeps its last chunk, and that chunk becoming active is what brings it
    // back into range. An active one is looked up again only after moving far enough.
    if (!chunk || isActive()) {
        const b2Vec2 position = getWorldPos();
        if (!chunk || b2DistanceSquared(position, chunkLookupPos) > k_chunkLookupDistanceSquared) {
            chunkLookupPos = position;
            chunk = GameObjectManager::getInstance()->getLevelGrid()->getChunkFromPosition(position);
        }
    }
    if (!chunk) return;
    if (cullable) setInRange(chunk->isActive());
    // Runs at each update in an active chunk, so nodes newly covered by a moving obstacle are
    // blocked as well.
    if (chunk->isActive() && obstructPathfinding()) updateLevelNodes();
}

void GameObject::updateLevelNodes() {
    LevelGrid* grid = GameObjectManager::getInstance()->getLevelGrid();
    std::vector<int> covered;
    for (const b2Body* body : bodies) {
        // Disabled bodies block nothing, and a body without a solid box adds no nodes.
        const auto box = body->IsEnabled() ? solidBox(body) : std::nullopt;
        if (box) grid->getNodeIndicesFromBox(*box, covered);
    }
    for (const int index : covered) {
        LevelNode& node = grid->nodes[index];
        // The level node and the path finder's own node hold separate flags, which must agree.
        // This method only blocks nodes and never frees them.
        node.active = false;
        grid->getPathFinder()->getGridNode(node.column, node.row)->setActive(false);
    }
}

void GameObject::preFixedUpdateComponents(float dt) {
    // The owner's state is tested here, the component's own flag in the container.
    if (isActive()) components.preFixedUpdate(dt);
}

void GameObject::fixedUpdateComponents(float dt) {
    if (isActive()) components.fixedUpdate(dt);
}

void GameObject::updateComponents(float dt) {
    if (isActive()) components.update(dt);
}

void GameObject::debugDraw(GLESRenderer* renderer) {
    for (GameObject* linked : linkedObjects)
        renderer->DrawSegmentEfficient(getWorldPos(), linked->getWorldPos(), k_linkColor);
    components.debugDraw(renderer);
}

void GameObject::setEnable(bool value) {
    // An unchanged value stops here, so neither subscribers nor children hear of it.
    if (value == enable) return;
    enable = value;
    // A direct change overrides a deactivation that was still waiting.
    deactiveInTheNextTick = false;
    applyEnable();
    // Children take over the value even if they had been switched separately before.
    for (GameObject* child : children) child->setEnable(value);
}

void GameObject::setInRange(bool value) {
    // An object that is not cullable always counts as in range.
    value = value || !cullable;
    if (value == inRange) return;
    inRange = value;
    applyEnable();
    // Each child applies its own cullable flag to the value.
    for (GameObject* child : children) child->setInRange(value);
}

void GameObject::applyEnable() {
    const bool effective = enable && isInRange();
    // Bodies are switched before the subscribers hear of it, so handlers find the physics in its
    // new state.
    enablePhysics(effective);
    onSetEnable.notify(effective);
}

void GameObject::turnOn(bool on) {
    // Objects that are not cullable ignore being turned on, off or toggled, though setEnable still
    // works on them.
    if (cullable) setEnable(on);
}

void GameObject::onGameSerializationFinished(int token) {
    // An object that does not carry this load's token is marked for removal, with its drops
    // suppressed.
    if (token != serializationToken) {
        destroyInTheNextTick = true;
        noDrops = true;
        return;
    }
    // Loading wrote straight into the bound members, so the values go through their setters to
    // take effect.
    setLocalPos(localPos, true);
    setLocalAngle(angle);
    // setEnable would clear the waiting deactivation, so an object saved in that state is left
    // alone.
    if (!deactiveInTheNextTick) {
        // The flag was loaded without its consequences, so it has to change once more to have them.
        const bool loaded = std::exchange(enable, !enable);
        // If true was loaded, the flag is false at this point, and setEnable sees a change and
        // runs applyEnable.
        setEnable(loaded);
    }
    setLinearVelocity(linearVelocity);
    setAngularVelocity(angularVelocity);
}

bool GameObject::hurt(float amount, GameObject*) {
    if (!deadFlag) {
        // An inactive object takes no damage and reports the hit as refused.
        if (!isActive()) return false;
        // Life of 10 with damage of 25 ends at 0, and a negative amount heals up to maxLife. The
        // inner max keeps the upper bound from falling below the lower one, for which std::clamp
        // is undefined.
        life = std::clamp(life - amount, 0.0f, std::max(maxLife, 0.0f));
        (life > 0.0f ? hurtFlag : deadFlag) = true;
        if (blood) splashBlood();
    }
    // Also reached by hits on an object already dead, so one that has become destructible since
    // then can still be removed.
    if (deadFlag && destructible) destroyInTheNextTick = true;
    return true;
}

void GameObject::splashBlood() const {
    if (ParticleManagerObject* particles = GameObjectManager::getInstance()->getParticleObject()) {
        particles->bloodSplatter(getWorldPos());
    }
}

void GameObject::kill(GameObject* attacker) {
    hurtFlag = false;
    // Damage equal to the remaining life brings it to exactly 0, which sets deadFlag. An inactive
    // object survives this, as hurt() refuses it.
    hurt(life, attacker);
}

float GameObject::getLifePercent() const {
    // 30 of 40 gives 75; the test avoids dividing by zero for objects without life.
    return maxLife > 0.0f ? life / maxLife * 100.0f : 0.0f;
}

void GameObject::onDestroyed() {
    components.onDestroyed();
}

void GameObject::receiveMessage(int messageId, const MessageArgs& args) {
    const engine::Weak<GameObject> self = this;  // a receiver may remove it
    // The object changes its own state before its components and children hear the message. Other
    // ids are simply passed on.
    switch (messageId) {
        case MESSAGE_SET_ENABLE: setEnable(args.flag()); break;
        case MESSAGE_TURN_ON: turnOn(true); break;
        case MESSAGE_TURN_OFF: turnOn(false); break;
        case MESSAGE_TOGGLE: turnOn(!isTurnOn()); break;
    }
    if (self) components.sendMessage(messageId, args);
    if (!self) return;
    // For MESSAGE_SET_ENABLE the children were already switched by setEnable, and the repeated
    // value returns at once.
    for (GameObject* child : children) child->receiveMessage(messageId, args);
}

Components::Component* GameObject::addComponent(std::unique_ptr<Components::Component> component) {
    Components::Component* added = component.get();
    // The flag is not cleared when scripts are removed; it only spares objects that never had one
    // the search in forEachScript.
    if (dynamic_cast<ScriptComponent*>(added)) hasScripts = true;
    components.addComponent(std::move(component));
    return added;
}

void GameObject::removeComponent(Components::Component* component) {
    components.removeComponent(component);
}

ScriptComponent* GameObject::addScript(const std::string& scriptName) {
    return addComponent<ScriptComponent>(this, scriptName);
}

void GameObject::removeScript(const std::string& scriptName) {
    // Removing during the pass works because forEachScript goes through its own map of weak
    // references.
    forEachScript([&](ScriptComponent& script) {
        if (script.scriptName == scriptName) removeComponent(&script);
    });
}

void GameObject::forEachScript(const std::function<void(ScriptComponent&)>& call) {
    if (!hasScripts) return;
    // Scripts are called in the order of their names, and of several with the same name only the
    // first added is called. Weak references let the pass skip a script that an earlier call has
    // deleted.
    std::map<std::string, engine::Weak<ScriptComponent>> scripts;
    for (Components::Component* component : components) {
        if (auto* script = dynamic_cast<ScriptComponent*>(component)) scripts.emplace(script->scriptName, script);
    }
    for (const auto& [scriptName, script] : scripts) {
        if (script) call(*script);
    }
}

Sensor* GameObject::addSensor(std::unique_ptr<Sensor> sensor) {
    Sensor* added = sensor.get();
    sensors.append(std::move(sensor));
    return added;
}

void GameObject::removeSensor(Sensor* sensor) {
    // take() hands over ownership, so the sensor lives until its fixture has been given to
    // BodyQueue. A sensor that is not in the list changes nothing.
    if (const auto removed = sensors.take(sensor)) BodyQueue::destroyFixture(removed->getFixture());
}

void GameObject::addLinkedObject(GameObject* object) {
    // Links one way only. The destructor notifies just the objects in its own set, so a mutual
    // link needs a call on both sides.
    linkedObjects.insert(object);
}

void GameObject::removeLinkedObject(GameObject* object) {
    linkedObjects.erase(object);
}

void GameObject::BeginContact(b2Contact* contact) {
    // An object about to be destroyed starts no new contacts, for scripts or for sensors.
    if (destroyInTheNextTick) return;
    forEachScript([contact](ScriptComponent& script) { script.BeginContact(contact); });
    for (Sensor* sensor : sensors) sensor->BeginContact(contact);
}

void GameObject::EndContact(b2Contact* contact) {
    // Sensors hear the end even on a dying object, so that it can be matched with the begin they
    // heard earlier; scripts do not.
    if (!destroyInTheNextTick) forEachScript([contact](ScriptComponent& script) { script.EndContact(contact); });
    for (Sensor* sensor : sensors) sensor->EndContact(contact);
}

std::string GameObject::getSound(std::string_view key) const {
    return sounds->pick(key);
}

void GameObject::playProfileSound(std::string_view key) const {
    playSound(getSound(key));
}

void GameObject::playProfileSoundNearTarget(std::string_view key, float distanceSquared) const {
    playSoundNearTarget(getSound(key), getWorldPos(), distanceSquared);
}

void GameObject::setTeleporterDst(Teleporter* teleporter) {
    teleporterDst = teleporter;
}

Teleporter* GameObject::getTeleporterDst() const {
    return teleporterDst;
}

void GameObject::setVehicle(Vehicle* driven) {
    vehicle = driven;
}

Vehicle* GameObject::getVehicle() const {
    // Null when no vehicle is set, or when the object held is of another class.
    return dynamic_cast<Vehicle*>(vehicle.get());
}
