/*
 * Binds the type names used in profiles to the C++ classes built for them. The table is made on
 * the first call of getMap, and later calls return the same one. Each entry comes from type<T>,
 * which joins a name to a creator function, the class's type_info and an optional preload
 * function. The creators share one signature, so an object can be built without its class being
 * known at the call. To offer a new class to profiles, include its header and add a line to the
 * table.
 */
#include "core/Factory.h"
#include "core/GameObject.h"

// The player, items and power-ups
#include "player/Character.h"
#include "player/items/AmmoItem.h"
#include "player/items/Coin.h"
#include "player/items/Equipment.h"
#include "player/items/HPItem.h"
#include "player/items/JetPack.h"
#include "player/items/RandomPowerUp.h"
#include "player/items/Shield.h"

// Weapons and projectiles
#include "player/projectiles/Bullet.h"
#include "player/projectiles/Explosives.h"
#include "player/projectiles/FlameBullet.h"
#include "player/projectiles/FragGrenadeBullet.h"
#include "player/projectiles/LaserBullet.h"
#include "player/projectiles/SinusoidalBullet.h"
#include "player/projectiles/SnowBallBullet.h"
#include "player/weapons/Guns.h"
#include "world/hazards/Fire.h"

// Vehicles
#include "player/vehicles/Boat.h"
#include "player/vehicles/Car.h"
#include "player/vehicles/Tank.h"
#include "player/vehicles/Ufo.h"

// Enemies and animals
#include "enemies/alertable/ComplexPatroller.h"
#include "enemies/alertable/FlyingPatroller.h"
#include "enemies/alertable/SecurityCamera.h"
#include "enemies/animals/Bat.h"
#include "enemies/animals/Bird.h"
#include "enemies/animals/Fish.h"
#include "enemies/animals/Spider.h"
#include "enemies/flyers/AlienUfo.h"
#include "enemies/flyers/Bee.h"
#include "enemies/flyers/Tinycopter.h"
#include "enemies/hazards/FireBall.h"
#include "enemies/hazards/GreenDrop.h"
#include "enemies/jumpers/JumperEnemy.h"
#include "enemies/jumpers/Slime.h"
#include "enemies/patrollers/Penguin.h"
#include "enemies/patrollers/ShieldSoldier.h"
#include "enemies/patrollers/SimplePatroller.h"
#include "enemies/patrollers/Yeti.h"
#include "enemies/turrets/Cannon.h"
#include "enemies/turrets/GaussTurret.h"
#include "enemies/turrets/GreenBall.h"
#include "enemies/turrets/TripleCannon.h"

// Bosses
#include "enemies/bosses/HelicopterBoss.h"
#include "enemies/bosses/MechBoss.h"
#include "enemies/bosses/MegaBotBoss.h"
#include "enemies/bosses/Missile.h"
#include "enemies/bosses/Professor.h"
#include "enemies/bosses/TankBoss.h"

// Doors, checkpoints and talking characters
#include "enemies/NPC.h"
#include "world/Checkpoint.h"
#include "world/Chest.h"
#include "world/doors/InternalDoor.h"
#include "world/doors/TeleporterDoor.h"

// Lights and rooms
#include "world/Room.h"
#include "world/lights/PointLightGameObject.h"
#include "world/lights/SpotLightGameObject.h"

// Particles and debris
#include "world/ParticleManagerObject.h"
#include "world/explosions/DebrisManagerObject.h"

// Switches, hazards, platforms and props
#include "world/climbing/Cage.h"
#include "world/climbing/Rope.h"
#include "world/climbing/Stairs.h"
#include "world/fluids/Fluid.h"
#include "world/hazards/Hammer.h"
#include "world/hazards/LaserBeam.h"
#include "world/hazards/Masher.h"
#include "world/hazards/PatrollingHazards.h"
#include "world/hazards/Spike.h"
#include "world/hazards/SpikeBlock.h"
#include "world/platforms/Bridge.h"
#include "world/platforms/ConveyorBelt.h"
#include "world/platforms/MovablePlatform.h"
#include "world/platforms/ReboundBlock.h"
#include "world/platforms/Trampoline.h"
#include "world/portals/Portal.h"
#include "world/props/Blocks.h"
#include "world/props/Crate.h"
#include "world/props/Fan.h"
#include "world/props/Lamp.h"
#include "world/props/Plant.h"
#include "world/props/Respawner.h"
#include "world/props/SecretPanel.h"
#include "world/props/Tree.h"
#include "world/props/WaypointGameObject.h"
#include "world/switches/Button.h"
#include "world/switches/Trigger.h"

namespace {

// Builds a T and hands it over as a GameObject that the caller owns. Each listed class gets its
// own instance of this template, and since they all have the same signature, their addresses fit
// the same field of the table. T must derive from GameObject and have a public constructor that
// takes these four arguments in this order; otherwise listing it does not compile.
template <class T>
std::unique_ptr<GameObject> create(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world) {
    // The pointer to T converts to a pointer to GameObject on return. The object is later deleted
    // through that base type, which requires GameObject to have a virtual destructor.
    return std::make_unique<T>(profile, position, serializable, world);
}

// Makes one entry of the table. T cannot be deduced from the argument, so it is written out next
// to the name. The two are independent: the string is what profiles contain, so a class can be
// renamed without touching them as long as its string stays the same.
template <class T>
Factory<GameObject>::Map::value_type type(std::string_view name) {
    // Stays null for a class without a preload function, so whoever reads the entry must test the
    // pointer before calling it.
    void (*preload)() = nullptr;
    // The requires expression asks at compile time whether T::preload() can be called, and if
    // constexpr drops the assignment when it cannot, so classes without one still compile. To take
    // part, a class declares a public static void preload() without parameters. A private or
    // non-static one counts as absent, while one inherited from a base class is found and used.
    if constexpr (requires { T::preload(); }) preload = &T::preload;
    // Here typeid is applied to the class, not to an object, so nothing is constructed. A
    // type_info lasts until the program ends, so its address can be kept. Compare two of them by
    // value, because the language does not promise a single address per type.
    return {name, {&create<T>, &typeid(T), preload}};
}

}  // namespace

// A profile's "type" names one of these. Each line reads: type<Crate>("Crate"),
template <>
const Factory<GameObject>::Map& Factory<GameObject>::getMap() {
    // A static local is filled when control first reaches it, and only once even if several
    // threads arrive together. At namespace scope the table could still be empty when the
    // initialisation of another source file asked for it. The groups follow those of the includes
    // at the top, so a new class has a matching place in both lists.
    static const Map s_types = {
        // The player, items and power-ups
        type<Character>("Character"),
        type<AmmoItem>("AmmoItem"),
        type<Coin>("Coin"),
        type<Key>("Key"),
        type<NightVisionGlasses>("NightVisionGlasses"),
        type<OxygenHelmet>("OxygenHelmet"),
        type<HPItem>("HPItem"),
        type<JetPack>("JetPack"),
        type<RandomPowerUp>("RandomPowerUp"),
        type<Shield>("Shield"),

        // Weapons and projectiles
        type<Bullet>("Bullet"),
        type<BombBullet>("BombBullet"),
        type<GrenadeBullet>("GrenadeBullet"),
        type<MegaNukeBullet>("MegaNukeBullet"),
        type<NukeBullet>("NukeBullet"),
        type<FlameBullet>("FlameBullet"),
        type<FragGrenadeBullet>("FragGrenadeBullet"),
        type<LaserBullet>("LaserBullet"),
        type<SinusoidalBullet>("SinusoidalBullet"),
        type<SnowBallBullet>("SnowBallBullet"),
        type<PistolWeapon>("PistolWeapon"),
        type<MachineGunWeapon>("MachineGunWeapon"),
        type<ShotgunWeapon>("ShotgunWeapon"),
        type<DoublePistolWeapon>("DoublePistolWeapon"),
        type<BazookaWeapon>("BazookaWeapon"),
        type<FlameThrowerWeapon>("FlameThrowerWeapon"),
        type<GrenadeLauncherWeapon>("GrenadeLauncherWeapon"),
        type<LaserGunWeapon>("LaserGunWeapon"),
        type<Fire>("Fire"),

        // Vehicles
        type<Boat>("Boat"),
        type<Car>("Car"),
        type<Tank>("Tank"),
        type<Ufo>("Ufo"),

        // Enemies and animals
        type<ComplexPatroller>("ComplexPatroller"),
        type<FlyingPatroller>("FlyingPatroller"),
        type<SecurityCamera>("SecurityCamera"),
        type<Bat>("Bat"),
        type<Bird>("Bird"),
        type<Fish>("Fish"),
        type<Spider>("Spider"),
        type<AlienUfo>("AlienUfo"),
        type<Bee>("Bee"),
        type<Tinycopter>("Tinycopter"),
        type<FireBall>("FireBall"),
        type<GreenDrop>("GreenDrop"),
        type<JumperEnemy>("JumperEnemy"),
        type<Slime>("Slime"),
        type<Penguin>("Penguin"),
        type<ShieldSoldier>("ShieldSoldier"),
        type<SimplePatroller>("SimplePatroller"),
        type<Yeti>("Yeti"),
        type<Cannon>("Cannon"),
        type<GaussTurret>("GaussTurret"),
        type<GreenBall>("GreenBall"),
        type<TripleCannon>("TripleCannon"),

        // Bosses
        type<HelicopterBoss>("HelicopterBoss"),
        type<MechBoss>("MechBoss"),
        type<MegaBotBoss>("MegaBotBoss"),
        type<Missile>("Missile"),
        type<Professor>("Professor"),
        type<TankBoss>("TankBoss"),

        // Doors, checkpoints and talking characters
        type<Checkpoint>("Checkpoint"),
        type<Chest>("Chest"),
        type<InternalDoor>("InternalDoor"),
        type<NPC>("NPC"),
        type<TeleporterDoor>("TeleporterDoor"),

        // Lights and rooms
        type<PointLightGameObject>("PointLightGameObject"),
        type<SpotLightGameObject>("SpotLightGameObject"),
        type<Room>("Room"),

        // Particles and debris
        type<DebrisManagerObject>("DebrisManagerObject"),
        type<ParticleManagerObject>("ParticleManagerObject"),

        // Switches, hazards, platforms and props
        type<Fluid>("Fluid"),
        type<Portal>("Portal"),
        type<Button>("Button"),
        type<Trigger>("Trigger"),
        type<Rope>("Rope"),
        type<Cage>("Cage"),
        type<Stairs>("Stairs"),
        type<Spike>("Spike"),
        type<Mine>("Mine"),
        type<RadialSaw>("RadialSaw"),
        type<Hammer>("Hammer"),
        type<SpikeBlock>("SpikeBlock"),
        type<LaserBeam>("LaserBeam"),
        type<Masher>("Masher"),
        type<MovablePlatform>("MovablePlatform"),
        type<ConveyorBelt>("ConveyorBelt"),
        type<Trampoline>("Trampoline"),
        type<ReboundBlock>("ReboundBlock"),
        type<Bridge>("Bridge"),
        type<Crate>("Crate"),
        type<DestructibleBrick>("DestructibleBrick"),
        type<StoneBlock>("StoneBlock"),
        type<SecretPanel>("SecretPanel"),
        type<Fan>("Fan"),
        type<Plant>("Plant"),
        type<Tree>("Tree"),
        type<Lamp>("Lamp"),
        type<Respawner>("Respawner"),
        type<WaypointGameObject>("WaypointGameObject"),
    };
    // Callers share this one table by const reference, so the set of types is fixed once it has
    // been built.
    return s_types;
}
