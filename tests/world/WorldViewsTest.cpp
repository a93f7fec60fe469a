/*
 * Checks that trees and cartridges are drawn where their physics bodies are. Body positions in
 * tiles are converted to the level's pixels and compared with the views' nodes, or a pixel of the
 * rendered screen is looked at. A frame has to run between moving a body and looking, since the
 * views catch up with the bodies as the level runs.
 */
#include <box2d/b2_joint.h>

#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/particles/ParticleEmitter.h"
#include "graphics/weather/WeatherSystem.h"
#include "tests/support/LevelTest.h"
#include "views/BulletClipsRenderer.h"
#include "views/world/TreeRenderer.h"
#include "world/ParticleManagerObject.h"
#include "world/props/Tree.h"

namespace {

class WorldViewsTest : public LevelTest {
protected:
    /// The end of a branch away from its hinge, in the level's pixels: the branch's body is at its middle.
    static engine::Vec2 farEnd(const b2Body* branch) {
        // The centre is halfway between the hinge and the far end, so the end is twice the centre
        // minus the hinge: a hinge at y = 1.5 and a centre at 2 give 2.5. The branch must have a
        // joint, as the list is null without one, and must be that joint's body B.
        const b2Vec2 hinge = branch->GetJointList()->joint->GetAnchorB();
        return toPixels(2.0f * branch->GetPosition() - hinge);
    }

    /// The cartridges' sprites, in the order of their bodies.
    static std::vector<const engine::Sprite*> clipSprites() {
        std::vector<const engine::Sprite*> sprites;
        const engine::SpriteFrame* clip = engine::frames::get("bulletClip.png");
        // The children are gone through in their own order and the tests pair entry i with
        // clipBodies[i], so sorting the result would break them.
        for (const engine::Node* node : GraphicsManager::getInstance()->getTilesNode()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            if (sprite && sprite->getFrame() == clip) sprites.push_back(sprite);
        }
        return sprites;
    }

    // Red has to be more than 10 above green, and green above blue: (120, 80, 50) passes, while a
    // grey such as (100, 100, 100) does not.
    static bool isBark(engine::Color4 colour) { return colour.r > colour.g + 10 && colour.g > colour.b; }
};

TEST_F(WorldViewsTest, TuftsStayOnTheTipsOfBendingTreesAndLeavesFallOnlyInAStrongWind) {
    start();
    // Some tips grow sideways and some upright; the wind bends them all.
    std::vector<const Tree*> trees;
    for (const float x : {5.0f, 8.0f, 11.0f, 14.0f}) trees.push_back(spawn<Tree>("Tree", {x, 1.5f}));

    struct Case {
        engine::Vec2 wind;
        float leavesPerSecond;
    };
    // The rate is the square of the wind's speed, 3 giving 9 and -8 giving 64, but a weak wind
    // sheds nothing: 1 has to give 0, not 1.
    for (const auto& [wind, leavesPerSecond] : {Case{{0, 0}, 0}, {{1, 0}, 0}, {{3, 0}, 9}, {{-8, 0}, 64}}) {
        WeatherSystem::getInstance()->setWind(wind);
        runSeconds(1.5f);
        for (const Tree* tree : trees) {
            const engine::Node* view = tree->getComponent<Components::TreeRenderer>()->getNode();
            const auto& parts = view->getChildren();
            // The view holds one tuft for each tip, in the order of the tips, and the emitter
            // last. Both parts.back() and the loop over the tips depend on that.
            ASSERT_EQ(parts.size(), tree->tips.size() + 1);
            const auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(parts.back().get());
            ASSERT_TRUE(emitter);
            EXPECT_EQ(emitter->getEmissionRate(), leavesPerSecond) << wind.x;
            for (std::size_t i = 0; i < tree->tips.size(); ++i) {
                EXPECT_LT((parts[i]->getPosition() - farEnd(tree->tips[i])).length(), 0.5f)
                    << "tip " << i << " in a wind of " << wind.x;
            }
        }
    }
    screenshot("trees in the wind");
}

TEST_F(WorldViewsTest, ATreeIsDrawnWhereItsBranchesAre) {
    start();
    const Tree* tree = spawn<Tree>("Tree", {8, 1.5f});
    runFrames(1);
    const b2Body* trunk = tree->getBodies().front();
    const engine::Vec2 middle = screenPoint(trunk->GetPosition());
    EXPECT_TRUE(isBark(pixelAt(middle)));
    EXPECT_FALSE(isBark(pixelAt(screenPoint(trunk->GetPosition() + b2Vec2{0.5f, 0}))));

    // Leant over about its foot, the tree is drawn where its bodies went, not where they stood.
    const b2Vec2 foot = trunk->GetWorldPoint({0, -0.5f});
    // Taken before the lean, so that it marks a spot on the trunk as it stood upright.
    const b2Vec2 upper = trunk->GetWorldPoint({0, 0.3f});
    const b2Rot lean(-b2_pi / 8);
    // The branches all turn about the same foot and by the same angle, so the tree moves as one
    // piece and its joints still meet.
    for (b2Body* branch : tree->getBodies()) {
        branch->SetTransform(foot + b2Mul(lean, branch->GetPosition() - foot), branch->GetAngle() + lean.GetAngle());
    }
    runFrames(1);
    // The trunk's centre is 0.5 above the foot, so a lean of 22.5 degrees shifts it by 0.5 *
    // sin(22.5), about 0.19.
    EXPECT_GT(trunk->GetPosition().x, foot.x + 0.15f);
    EXPECT_TRUE(isBark(pixelAt(screenPoint(trunk->GetPosition()))));
    EXPECT_FALSE(isBark(pixelAt(screenPoint(upper))));
}

TEST_F(WorldViewsTest, ACartridgeShowsWhileItsBodyIsInPlayAndNeverBefore) {
    start();
    ParticleManagerObject& particles = *objects().getParticleObject();
    const b2Vec2 thrown[] = {{6, 3}, {9, 3}};
    for (const b2Vec2& place : thrown) particles.createBulletClip(place);
    runSeconds(2);

    const std::vector<const engine::Sprite*> sprites = clipSprites();
    // There is a sprite for each body, used or not, so only visibility tells which cartridges are
    // in play.
    ASSERT_EQ(sprites.size(), particles.clipBodies.size());
    const auto showing = [&] { return std::ranges::count_if(sprites, &engine::Node::isVisible); };
    EXPECT_EQ(showing(), 2);
    for (std::size_t i = 0; i < std::size(thrown); ++i) {
        const b2Body* clip = particles.clipBodies[i];
        EXPECT_TRUE(sprites[i]->isVisible());
        EXPECT_EQ(sprites[i]->getPosition(), toPixels(clip->GetPosition()));
        EXPECT_NEAR(sprites[i]->getRotation(), toNodeRotation(clip->GetAngle()), 1e-3f);
        // The screen has to differ between the cartridge and the spot one tile above it, which
        // shows that the sprite is painted and not just marked visible.
        EXPECT_NE(pixelAt(screenPoint(clip->GetPosition())), pixelAt(screenPoint(clip->GetPosition() + b2Vec2{0, 1})))
            << "a cartridge on the floor at " << clip->GetPosition().x;
    }

    // Hidden with its owner, the view shows again only what is in play.
    auto* view = particles.getComponent<Components::BulletClipsRenderer>();
    view->setEnable(false);
    runFrames(1);
    EXPECT_EQ(showing(), 0);
    view->setEnable(true);
    runFrames(1);
    EXPECT_EQ(showing(), 2);

    // With the 2 seconds run earlier this makes 31, past the 30 that a cartridge lasts.
    runSeconds(29);
    EXPECT_EQ(showing(), 0);
    particles.createBulletClip({12, 3});
    runFrames(1);
    EXPECT_EQ(showing(), 1);
    // Slots are taken in turn even when earlier ones are free again: after 0 and 1, this cartridge
    // gets slot 2. One frame after the throw it is still within 4 pixels of its starting point.
    EXPECT_TRUE(sprites[2]->isVisible());
    EXPECT_LT((sprites[2]->getPosition() - toPixels(b2Vec2{12, 3})).length(), 4.0f);
}

}  // namespace
