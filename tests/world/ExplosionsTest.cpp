/*
 * Sets off explosions in small levels and checks what is hurt, how bodies are pushed and what
 * becomes of the debris. blast() runs one frame after each explosion so that its effects can be
 * read, and debris() gives the manager that holds the pieces. The impulse rule is checked apart,
 * in a bare Box2D world that is never stepped.
 */
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "tests/support/LevelTest.h"
#include "views/DebrisRenderer.h"
#include "world/explosions/DebrisManagerObject.h"
#include "world/explosions/ExplosionManager.h"
#include "world/lights/LightGameObject.h"

namespace {
class ExplosionsTest : public LevelTest {
protected:
    void blast(const b2Vec2& position) {
        objects().getExplosionManager()->explode(position, 3, 25, 32, false);
        runFrames(1);
    }
    DebrisManagerObject& debris() { return *objects().debrisManager; }
};

TEST_F(ExplosionsTest, EachRayHurtsByDistanceAndTheFirstThingHitShieldsTheRest) {
    start();
    GameObject* near = spawn("DestructibleBrick", {12, 5}, {{"hp", 100}});
    GameObject* behind = spawn("DestructibleBrick", {13.1f, 5}, {{"hp", 100}});
    blast({10, 5});
    EXPECT_FLOAT_EQ(near->life, 81.25f);
    EXPECT_EQ(behind->life, 100.0f);

    // The light of the blast lasts about a second: it is there after 0.9 s and gone after 1.1 s.
    runSeconds(0.9f);
    ASSERT_EQ(all<LightGameObject>().size(), 1u);
    EXPECT_EQ(all<LightGameObject>()[0]->size, 40.0f);
    runSeconds(0.2f);
    EXPECT_TRUE(all<LightGameObject>().empty());
}

TEST_F(ExplosionsTest, AnImpulseFallsWithTheSquareOfTheDistanceUpToACap) {
    b2World world(b2Vec2_zero);
    for (const auto& [distance, implode, impulse] :
         {std::tuple{0.1f, false, 78.125f}, {0.1f, true, -78.125f}, {0.03f, false, 500.0f}, {0.0f, false, 0.0f}}) {
        // Half-sides of 0.5 at density 1 give a mass of 1, so the velocity equals the impulse. The
        // power 25/32 = 0.78125 over 0.1 squared is 78.125; over 0.03 squared it would be 868 and
        // is cut to 500. At distance 0 there is no direction, so no push.
        b2Body* body = BodyBuilder(b2_dynamicBody).fixture(FixtureBuilder::box(0.5f, 0.5f).density(1)).build(&world);
        ExplosionManager::applyBlastImpulse(body, {-distance, 0}, b2Vec2_zero, 25.0f / 32, implode);
        EXPECT_NEAR(body->GetLinearVelocity().x, impulse, 0.01f) << distance;
    }
}

TEST_F(ExplosionsTest, StoneIsCutIntoAtMostTwentyPiecesThatKeepItsLook) {
    start({.objects = {{"StoneBlock", {9, 2}, {{"name", "stone"}}, {2, 2}}}});
    // Taken before the blast, because the stone cannot be found afterwards.
    const engine::Texture* look = find("stone")->getComponent<Components::DebrisRenderer>()->getSprite()->getTexture();
    blast({7.2f, 2});
    EXPECT_FALSE(find("stone"));
    ASSERT_GE(debris().getBodies().size(), 2u);

    for (int round = 0; round < 8; ++round) {
        runFrames(10);
        screenshot("debris" + std::to_string(round));
        EXPECT_LE(debris().getBodies().size(), 20u);
        EXPECT_EQ(debris().components.size(), std::ssize(debris().getBodies()));
        for (b2Body* piece : debris().getBodies()) {
            // Mass over density is the area, so slivers of 0.01 square metres or less must not
            // remain.
            EXPECT_GT(piece->GetMass() / piece->GetFixtureList()->GetDensity(), 0.01f);
            EXPECT_EQ(debris().getRenderer(piece)->getSprite()->getTexture(), look);
        }
        blast(debris().getBodies().front()->GetWorldCenter() + b2Vec2(0, 1.5f));
    }
}

TEST_F(ExplosionsTest, DebrisBlocksPathsWhereItLiesAndGoesWhenItLeavesTheLevel) {
    start();
    b2Body* piece =
        BodyBuilder(b2_dynamicBody, {9.5f, 1.4f}).fixture(FixtureBuilder::box(0.4f, 0.4f)).build(objects().world);
    objects().addDebris(piece, objects().groundBody);
    const LevelNode* cell = objects().getLevelGrid()->getNodeFromPosition({9.5f, 1.5f});
    runFrames(2);
    EXPECT_FALSE(cell->active);

    // This is left of the level, which begins at x = 0, so the piece is dropped and its cell opens
    // again.
    piece->SetTransform({-20, 5}, 0);
    runFrames(2);
    EXPECT_TRUE(debris().getBodies().empty());
    EXPECT_TRUE(cell->active);
}
}
