#include "core/Factory.h"
#include "core/GameObject.h"

// The player, items and power-ups

// Weapons and projectiles

// Vehicles
#include "player/vehicles/Boat.h"
#include "player/vehicles/Car.h"
#include "player/vehicles/Tank.h"
#include "player/vehicles/Ufo.h"

// Enemies and animals

// Bosses

// Doors, checkpoints and talking characters
#include "enemies/NPC.h"
#include "world/Checkpoint.h"
#include "world/Chest.h"
#include "world/doors/InternalDoor.h"
#include "world/doors/TeleporterDoor.h"

// Lights and rooms

// Particles and debris
#include "world/ParticleManagerObject.h"
#include "world/explosions/DebrisManagerObject.h"

// Switches, hazards, platforms and props

namespace {

template <class T>
std::unique_ptr<GameObject> create(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world) {
    return std::make_unique<T>(profile, position, serializable, world);
}

template <class T>
Factory<GameObject>::Map::value_type type(std::string_view name) {
    return {name, {&create<T>, &typeid(T)}};
}

}  // namespace

// A profile's "type" names one of these. Each line reads: type<Crate>("Crate"),
template <>
const Factory<GameObject>::Map& Factory<GameObject>::getMap() {
    static const Map s_types = {
        // The player, items and power-ups

        // Weapons and projectiles

        // Vehicles
        type<Boat>("Boat"), type<Car>("Car"), type<Tank>("Tank"), type<Ufo>("Ufo"),

        // Enemies and animals

        // Bosses

        // Doors, checkpoints and talking characters
        type<Checkpoint>("Checkpoint"), type<Chest>("Chest"), type<InternalDoor>("InternalDoor"), type<NPC>("NPC"),
        type<TeleporterDoor>("TeleporterDoor"),

        // Lights and rooms

        // Particles and debris
        type<DebrisManagerObject>("DebrisManagerObject"), type<ParticleManagerObject>("ParticleManagerObject"),

        // Switches, hazards, platforms and props
    };
    return s_types;
}
