/*
 * Handles what all vehicles share: getting in and out, collisions, damage and the wreck. action()
 * seats a driver, who is disabled, attached and carried along while the controller is switched on;
 * ejectDriver() undoes this. While driven, the vehicle takes over the player's collision filter. A
 * fatal hurt() leads to wreck(), which throws the driver out and kills him.
 */
#include "player/vehicles/Vehicle.h"

#include "core/GameObjectManager.h"
#include "core/Sound.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "views/ExploitableRenderComponent.h"
#include "views/overlays/UseIndicatorRenderer.h"

namespace {
// A driven vehicle stands in for the player: it collects items, and shots hit it.
constexpr CollisionFilter k_drivenFilter{CATEGORY_PLAYER | CATEGORY_PLAYER_SENSOR,
                                         MASK_VEHICLE | CATEGORY_INTERACTIVE | CATEGORY_BULLET, GROUP_PLAYER};
// The cosine of about 37 degrees from straight up.
constexpr float k_onTopNormal = 0.8f;
// Equals about 2.8 m/s.
constexpr float k_rammingSpeedSquared = 8.0f;
constexpr float k_levelStiffness = 150.0f;
constexpr float k_levelDamping = 1.7f;
constexpr float k_maxLevelTorque = 2000.0f;

// Tells whether an object is the player by comparing pointers, and gives access to what only the
// player has. Null for any other object.
Character* asPlayer(const GameObject* object) {
    Character* player = GameObjectManager::getInstance()->player;
    return object == player ? player : nullptr;
}
}

Events::Event<void, Vehicle*> Vehicle::s_onPlayerEntersVehicle;
Events::Event<void, Vehicle*> Vehicle::s_onPlayerExitsVehicle;

Vehicle::Vehicle(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActionableGameObject(profile, position, serializable, world), explosionSound(getSound("explosion")) {}

// Needs the main body, which carries the sensor that marks the reach. The controller stays off
// until setDriver(), so that an empty vehicle ignores the input.
void Vehicle::addControls(std::unique_ptr<Components::Component> driving, FixtureBuilder reach,
                          const b2Vec2& arrowOffset) {
    trigger = reach.sensor().filter(FILTER_INTERACTIVE).addTo(mainBody);
    controller = addComponent(std::move(driving));
    controller->setEnable(false);
    addComponent<Components::UseIndicatorRenderer>(this, arrowOffset);
}

bool Vehicle::action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) {
    // Decided before the base class handles the press, so it rests on the state from before it. A
    // vehicle that is occupied or dead cannot be entered.
    const bool enters = button == getActuatorButton() && starts && !pressed && !driver && !deadFlag;
    if (enters) setDriver(actuator);
    ActionableGameObject::action(actuator, button, starts);
    return enters;
}

// Expects an empty vehicle, which action() has checked: a former driver would be replaced without
// being let out.
void Vehicle::setDriver(GameObject* newDriver) {
    driver = newDriver;
    driver->setEnable(false);
    driver->setVehicle(this);
    driver->attachTo(this, &b2Vec2_zero, 0.0f);
    controller->setEnable(true);
    if (Character* player = asPlayer(driver)) {
        s_onPlayerEntersVehicle.notify(this);
        player->oxygen = 1.0f;
    }
    setDrivenFilter(true);
}

bool Vehicle::ejectDriver() {
    if (!driver) return false;
    controller->setEnable(false);
    driver->setVehicle(nullptr);
    driver->attachTo(nullptr, nullptr, 0.0f);
    driver->setEnable(true);
    driver->setMainBodyWorldTransform(getWorldPos(), 0.0f, true);
    // Listeners still find the driver set, because it is cleared only further down.
    if (asPlayer(driver)) s_onPlayerExitsVehicle.notify(this);
    driver->sendMessage(MESSAGE_JUMP);
    // Without this an abandoned vehicle would drive on, as no controller is left to change the
    // throttle.
    throttle = 0.0f;
    driver = nullptr;
    setDrivenFilter(false);
    return true;
}

void Vehicle::setDrivenFilter(bool driven) {
    for (b2Body* body : getBodies()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            // Sensors keep their filter, and with it the trigger keeps its own role.
            if (!fixture->IsSensor()) setFilter(fixture, driven ? k_drivenFilter : FILTER_VEHICLE);
        }
        body->SetAwake(true);  // asleep, it would not notice the items that it already overlaps
    }
}

void Vehicle::fixedUpdate(float dt) {
    ActionableGameObject::fixedUpdate(dt);
    // Keeps the hidden driver's body, if he has one, upright at the chassis.
    if (driver && driver->getMainBody()) driver->getMainBody()->SetTransform(mainBody->GetPosition(), 0.0f);
}

// Feeds the angle and the turning speed, both negated, to a PD controller: the first pulls towards
// level, the second damps the swing. The torque is capped.
void Vehicle::holdLevel() {
    mainBody->ApplyTorque(calculatePDTorque(-mainBody->GetAngle(), -mainBody->GetAngularVelocity(), k_levelStiffness,
                                            k_levelDamping, k_maxLevelTorque),
                          true);
}

bool Vehicle::hurt(float amount, GameObject* attacker) {
    if (deadFlag) return false;
    const bool wasHurt = ActionableGameObject::hurt(amount, attacker);
    // The check at the top lets no call through once the flag is set, so a vehicle is wrecked only
    // once by this path.
    if (deadFlag) wreck();
    sendMessage(MESSAGE_HURT);
    return wasHurt;
}

void Vehicle::wreck() {
    deactiveInTheNextTick = true;
    if (renderer) renderer->explode(true);
    playSound(explosionSound);
    // The damage may come from a contact callback, during which Box2D is locked and bodies cannot
    // be moved. The ejection therefore waits.
    whenWorldUnlocked([this] {
        // ejectDriver() clears the driver, so he is remembered first, weakly in case he is gone by
        // the time of the kill.
        const engine::Weak<GameObject> victim = driver;
        if (ejectDriver() && victim) victim->kill(this);
    });
}

void Vehicle::BeginContact(b2Contact* contact) {
    ActionableGameObject::BeginContact(contact);
    GameObject* other = otherObject(contact);
    // Contacts of the vehicle's own sensors do no harm, or standing within reach of the door would
    // hurt.
    if (!isActive() || !other || ownFixture(contact)->IsSensor()) return;
    const bool onTop = isSolid(contact) && contactNormal(contact).y > k_onTopNormal;
    if (onTop || mainBody->GetLinearVelocity().LengthSquared() > k_rammingSpeedSquared) other->hurt(damage, this);
}

void Vehicle::setEnable(bool value) {
    ActionableGameObject::setEnable(value);
    if (driver) driver->setEnable(false);  // children are switched with their parent
}

// Takes each body's place relative to the old chassis and rebuilds it at the new one, which keeps
// the joints at rest. A wheel at (0.5, -0.3) from the chassis ends up at (0.3, 0.5) from it after
// a quarter turn.
void Vehicle::placeMainBody(const b2Vec2& position, float radians) {
    // A copy is needed, since the loop moves the main body too.
    const b2Transform before = mainBody->GetTransform();
    const float turn = radians - mainBody->GetAngle();
    for (b2Body* part : getBodies()) {
        const b2Vec2 onChassis = b2MulT(before, part->GetPosition());
        part->SetTransform(position + rotated(onChassis, radians), part->GetAngle() + turn);
    }
}
