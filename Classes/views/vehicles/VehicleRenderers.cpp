/*
 * Draws vehicles as a list of pictures, each tied to a physics body and an offset, which update
 * places again from the bodies. Subclasses add cannons and wheels in their constructors, and from
 * then on moving, hiding and the red flash cover these parts as well. MESSAGE_HURT reaches the
 * virtual onHurt, where subclasses add a blink or a sound to the shared flash.
 */
#include "views/vehicles/VehicleRenderers.h"

#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "player/vehicles/GunVehicle.h"
#include "player/vehicles/Ufo.h"

namespace act = engine::act;

namespace {
constexpr int k_z = 1;
constexpr float k_reddenSeconds = 0.5f;
constexpr float k_recoverSeconds = 0.25f;
constexpr float k_blinkSeconds = 0.25f;
constexpr int k_blinks = 2;
constexpr float k_hoverHeight = 0.1f;
constexpr float k_hoverRadiansPerSecond = 2.0f;
constexpr float k_beamThickness = 30.0f;
}

namespace Components {

VehicleRenderer::VehicleRenderer(GameObject* vehicle, const Profile* profile, const b2Vec2& offset)
    : ExploitableRenderComponent(vehicle, profile, k_z) {
    parts.push_back({sprite.get(), vehicle->getMainBody(), offset});
    placeOnBody(sprite, vehicle->getMainBody(), offset);
}

// The first part is the base class's own sprite, so it's taken off here too, before the base
// destructor runs.
VehicleRenderer::~VehicleRenderer() {
    for (const Part& part : parts) part.picture->removeFromParent();
}

void VehicleRenderer::addPart(const char* frame, const b2Body* body, int z, const b2Vec2& offset) {
    engine::Sprite* picture = addToLevel(engine::Sprite::createWithFrame(frame), z);
    // Takes over the scale of the profile's sprite so that added parts match the hull.
    picture->setScale(sprite->getScale());
    placeOnBody(picture, body, offset);
    parts.push_back({picture, body, offset});
}

void VehicleRenderer::addWheels(const char* frame, const GunVehicle& vehicle) {
    for (const b2Body* wheel : {vehicle.wheel1, vehicle.wheel2}) addPart(frame, wheel, k_z);
}

void VehicleRenderer::update(float /*dt*/) {
    for (const Part& part : parts) placeOnBody(part.picture, part.body, part.offset);
}

void VehicleRenderer::setVisible(bool visible) {
    for (const Part& part : parts) part.picture->setVisible(visible);
}

void VehicleRenderer::receiveMessage(int id, const MessageArgs& args) {
    ExploitableRenderComponent::receiveMessage(id, args);
    if (isEnable() && id == MESSAGE_HURT) onHurt();
}

void VehicleRenderer::onHurt() {
    for (const Part& part : parts) {
        // Clears a flash still running from an earlier hit, since two tints at once would fight
        // over the colour. A full flash lasts 0.5 + 0.25 = 0.75 seconds and ends on white, the
        // untinted look.
        part.picture->stopAllActions();
        part.picture->runAction(act::sequence(
            {act::tintTo(k_reddenSeconds, engine::k_red), act::tintTo(k_recoverSeconds, engine::k_white)}));
    }
}

void VehicleRenderer::blink() {
    if (!isActive()) return;  // a blink ends visible
    for (const Part& part : parts) part.picture->runAction(act::blink(k_blinkSeconds, k_blinks));
}

UfoRenderer::UfoRenderer(Ufo* ufo, const Profile* profile) : VehicleRenderer(ufo, profile, b2Vec2_zero), ufo(ufo) {
    setAnimation("ufo_idle", true);
}

void UfoRenderer::update(float dt) {
    VehicleRenderer::update(dt);
    const float hover = k_hoverHeight * std::sin(k_hoverRadiansPerSecond * ufo->time);
    // The base update has just put the sprite back on its body, so the bob is added to a fresh
    // position and doesn't pile up. It swings 0.1 world units either way, once in about 3.1
    // seconds, and leaves the body where it is.
    sprite->setPositionY(sprite->getPosition().y + toPixels(hover));
    updateLaserPosition();
}

void UfoRenderer::receiveMessage(int id, const MessageArgs& args) {
    VehicleRenderer::receiveMessage(id, args);
    // Places the beam as soon as the shot is announced instead of waiting for the next update.
    if (isEnable() && id == MESSAGE_SHOOT) updateLaserPosition();
}

void UfoRenderer::updateLaserPosition() {
    if (ufo->laser.isActive())
        ufo->laser.drawLaser(ufo->rayStart, ufo->rayEnd, k_beamThickness, 0.25f, 1.0f, 0.25f, true);
}

BoatRenderer::BoatRenderer(GameObject* boat, const Profile* profile) : VehicleRenderer(boat, profile, {1.4f, 0.4f}) {}

void BoatRenderer::onHurt() {
    VehicleRenderer::onHurt();
    // Has to follow the shared flash, which stops all actions and would cut off a blink started
    // earlier.
    blink();
}

CarRenderer::CarRenderer(GunVehicle* car, const Profile* profile) : VehicleRenderer(car, profile, b2Vec2_zero) {
    addPart("carCannon.png", car->cannon, k_z);
    addWheels("carWheel.png", *car);
}

void CarRenderer::onHurt() {
    VehicleRenderer::onHurt();
    playSound("sounds/explosions/explosion_large.wav");
}

TankRenderer::TankRenderer(GunVehicle* tank, const Profile* profile) : VehicleRenderer(tank, profile, {0.0f, 0.9f}) {
    // One z below the hull and wheels. The offset is in the cannon body's frame, so it turns with
    // the cannon.
    addPart("tankCannon.png", tank->cannon, k_z - 1, {0.6f, 0.0f});
    addWheels("tankWheel.png", *tank);
}

void TankRenderer::onHurt() {
    VehicleRenderer::onHurt();
    blink();
}

}
