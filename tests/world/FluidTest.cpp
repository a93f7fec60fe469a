/*
 * Checks the buoyancy and wave sums on their own, then pools of water and lava in a running level.
 * startWith() makes a pool standing on the floor, and pool() finds it by name at each call, so it
 * also works after a reload. The level tests judge a pool by its surface height, by what floats or
 * dies in it, and by sounds, pixels and random numbers.
 */
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "level/LevelManager.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "views/fluids/FluidRenderer.h"
#include "world/fluids/Fluid.h"

namespace {

constexpr float k_surface = 4.0f;

class FluidTest : public LevelTest {
protected:
    /// A pool from x = 6 to 12, three metres deep.
    void startWith(const std::string& type) { start({.objects = {{type, {9, 2.5f}, {{"name", "pool"}}, {6, 3}}}}); }
    Fluid& pool() { return *find<Fluid>("pool"); }
    int splashes() { return driver->timesPlayed("WaterSplash.mp3"); }
};

TEST(BuoyancyTest, MeasuresWhatIsUnderTheSurface) {
    b2World world({0, -10});
    // A box(1, 1) has half-sides of 1, so its lower half has an area of 2 and a centroid at -0.5.
    // Turned by 45 degrees, that half is a triangle as deep as the root of 2, with its centroid a
    // third of the way down. A dry shape must give a centroid of 0 in spite of its zero area.
    const struct {
        FixtureBuilder shape;
        float angle, level, area, centroidY;
    } cases[] = {
        {FixtureBuilder::box(1, 1), 0, -1.5f, 0, 0}, {FixtureBuilder::box(1, 1), 0, 0, 2, -0.5f},
        {FixtureBuilder::box(1, 1), 0, 3, 4, 0},     {FixtureBuilder::box(1, 1), b2_pi / 4, 0, 2, -std::sqrt(2.0f) / 3},
        {FixtureBuilder::circle(1), 0, -1, 0, 0},    {FixtureBuilder::circle(1), 0, 0, b2_pi / 2, -4 / (3 * b2_pi)},
        {FixtureBuilder::circle(1), 0, 2, b2_pi, 0},
    };
    for (const auto& test : cases) {
        b2Body* body = BodyBuilder(b2_dynamicBody, {0, 0}, test.angle).fixture(test.shape).build(&world);
        const auto wet =
            Buoyancy::ComputeSubmergedArea(body->GetFixtureList(), {0, 1}, test.level, body->GetTransform());
        EXPECT_NEAR(wet.area, test.area, 1e-4) << "case " << &test - cases;
        EXPECT_NEAR(wet.centroid.y, test.centroidY, 1e-4) << "case " << &test - cases;
    }
}

TEST(HeightFieldTest, SplashesAreClampedSpreadAndDieDown) {
    HeightField waves(8);
    // Positions are fractions of the width: -0.2 and 1.2 are clamped to 0 and 1, which fall on
    // columns 1 and 6, so the end columns stay flat. The height 80 is cut to 50.
    waves.makeSplash(-0.2f, 80);
    waves.makeSplash(1.2f, -3);
    EXPECT_EQ(waves.getHeights(), (std::vector<float>{0, 50, 0, 0, 0, 0, -3, 0}));

    waves.integrate();
    // A step leaves 0.8 of the height in its column, passes 0.1 to the neighbour and damps both by
    // 0.99, which makes 78.4 here and 9.8 beside it.
    EXPECT_NEAR(waves.getHeights()[1], 99 * 0.8f * 0.99f, 1e-3);
    EXPECT_NEAR(waves.getHeights()[2], 99 * 0.1f * 0.99f, 1e-3);
    for (int step = 0; step < 1200; ++step) waves.integrate();
    for (float height : waves.getHeights()) EXPECT_NEAR(height, 0, 0.01f);
}

TEST_F(FluidTest, ACrateFloatsAndIsDampedOnlyWhileInside) {
    startWith("Water");
    GameObject* crate = spawn("Crate", {9, 5});
    runSeconds(20);
    // The crate is 0.5 m high, so with its centre 0.175 above the surface only 0.075 m of it is
    // under water.
    EXPECT_NEAR(crate->getWorldPos().y, k_surface + 0.175f, 0.01f);
    EXPECT_FLOAT_EQ(crate->mainBody->GetLinearDamping(), 0.5f);

    crate->setLocalPos({20, 3}, true);
    // The settled crate may be asleep, and Box2D does not update the contacts of sleeping bodies,
    // so without this the pool might not notice that it has left.
    crate->mainBody->SetAwake(true);
    runFrames(2);
    EXPECT_FLOAT_EQ(crate->mainBody->GetLinearDamping(), 0);
}

TEST_F(FluidTest, TheSurfaceMovesSmoothlyAndCarriesWhatFloats) {
    startWith("Water");
    GameObject* crate = spawn("Crate", {9, k_surface + 0.175f});
    runSeconds(3);
    const int before = splashes();

    pool().changeHeight(k_surface + 2, 4);
    runSeconds(2);
    EXPECT_NEAR(pool().surfaceY, k_surface + 1, 0.01f);
    runSeconds(3);
    EXPECT_NEAR(pool().surfaceY, k_surface + 2, 1e-3);
    EXPECT_NEAR(pool().size.y, 5, 1e-3);
    EXPECT_NEAR(crate->getWorldPos().y, k_surface + 2.175f, 0.05f);
    EXPECT_EQ(splashes(), before);

    // The target lies below the pool's bottom at 1. The surface must stop close to the bottom and
    // keep some depth, as a size of zero or less is not allowed.
    pool().changeHeight(-10, 0.5f);
    runSeconds(1);
    EXPECT_GT(pool().size.y, 0);
    EXPECT_NEAR(pool().surfaceY, 1, 0.1f);
}

TEST_F(FluidTest, ASaveDuringAChangeReloadsAtItsTarget) {
    startWith("Water");
    for (float target : {k_surface + 2, k_surface}) {
        pool().changeHeight(target, 4);
        runSeconds(2);
        // The save falls halfway through the four seconds, yet the pool must come back at the
        // target.
        LevelManager::getInstance()->saveGame();
        startFile("");
        EXPECT_NEAR(pool().surfaceY, target, 1e-3);
        EXPECT_NEAR(pool().size.y, target - 1, 1e-3);
    }
}

TEST_F(FluidTest, LavaKillsAndBodiesMayVanishInIt) {
    startWith("Lava");
    const engine::Weak<GameObject> crate = spawn("Crate", {9, 5});
    b2Body* ownerless =
        BodyBuilder(b2_dynamicBody, {10, 3}).fixture(FixtureBuilder::circle(0.2f)).build(objects().world);
    runSeconds(1);
    EXPECT_FALSE(crate);
    // This body has no game object and goes after it was dropped into the lava. The frames that
    // run below would touch freed memory if the fluid kept a pointer to it.
    objects().destroyBody(ownerless, false);

    movePlayer({7, 3});
    runFrames(3);
    EXPECT_TRUE(player()->deadFlag);
}

TEST_F(FluidTest, FluidsOfAnyWidthAreDrawnAndHideWhenDisabled) {
    start();
    const b2Vec2 place(6.2f, 2);
    const engine::Color4 dry = pixelAt(screenPoint(place));
    for (const char* type : {"Water", "Lava"}) {
        for (float width : {0.4f, 300.0f}) {
            // The left edge stays at 6, so x = 6.2 is inside a pool 0.4 m wide as well as one of
            // 300 m.
            auto* fluid = spawn<Fluid>(type, {6 + width / 2, 2.5f}, {{"width", width}, {"height", 3.0f}});
            fluid->splash(place, -20);
            runFrames(1);
            EXPECT_NE(pixelAt(screenPoint(place)), dry) << type << width;
            fluid->setEnable(false);
            EXPECT_EQ(pixelAt(screenPoint(place)), dry) << type << width;
        }
    }
}

// The level is drawn once unseen as it loads, which must not stir the fluids: play would differ by its random numbers.
TEST_F(FluidTest, DrawingTheLevelUnseenLeavesTheWavesAndTheRandomNumbersAlone) {
    const auto waves = [this] {
        return pool().getComponent<Components::FluidRenderer>()->getNode()->getLayers().back().getHeights();
    };
    for (const char* type : {"Water", "Lava"}) {
        startWith(type);
        runFrames(1);
        const std::vector<float> before = waves();
        // With the same seed before both, the two numbers can only be relied on to match if
        // drawing takes none.
        engine::random::seed(1);
        engine::stage().drawUnseen(engine::stage().getRunningScene());
        const long drawn = engine::random::next();
        engine::random::seed(1);
        EXPECT_EQ(drawn, engine::random::next()) << type;
        EXPECT_EQ(waves(), before) << type;
    }
}

}  // namespace
