#pragma once

#include <vector>

#include "views/ExploitableRenderComponent.h"

class GunVehicle;
class Ufo;

namespace Components {

/// A vehicle's pictures, each riding on one of its bodies. The first is the profile's sprite, on the main body.
class VehicleRenderer : public ExploitableRenderComponent {
public:
    /// The offset is the middle of the profile's sprite, in the main body's frame.
    VehicleRenderer(GameObject* vehicle, const Profile* profile, const b2Vec2& offset);
    ~VehicleRenderer() override;

    void update(float dt) override;
    void setVisible(bool visible) override;
    void receiveMessage(int id, const MessageArgs& args) override;

protected:
    void addPart(const char* frame, const b2Body* body, int z, const b2Vec2& offset = b2Vec2_zero);
    void addWheels(const char* frame, const GunVehicle& vehicle);
    /// Flashes every picture red.
    virtual void onHurt();
    void blink();

private:
    struct Part {
        engine::Ref<engine::Sprite> picture;
        const b2Body* body;
        b2Vec2 offset;
    };

    std::vector<Part> parts;
};

/// Bobs in the air and draws the green beam.
class UfoRenderer : public VehicleRenderer {
public:
    UfoRenderer(Ufo* ufo, const Profile* profile);

    void update(float dt) override;
    void receiveMessage(int id, const MessageArgs& args) override;

private:
    void updateLaserPosition();

    Ufo* const ufo;
};

class BoatRenderer : public VehicleRenderer {
public:
    BoatRenderer(GameObject* boat, const Profile* profile);

private:
    void onHurt() override;
};

class CarRenderer : public VehicleRenderer {
public:
    CarRenderer(GunVehicle* car, const Profile* profile);

private:
    void onHurt() override;
};

class TankRenderer : public VehicleRenderer {
public:
    TankRenderer(GunVehicle* tank, const Profile* profile);

private:
    void onHurt() override;
};

}
