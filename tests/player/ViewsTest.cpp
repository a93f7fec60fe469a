/*
 * Reads the sprites, gauges and pixels that show the player's state and compares them with what he
 * is doing. Some tests play through the keys, others set a field or send a message directly to
 * bring about one condition without the rest of the game. Views follow the state when a frame
 * runs, so most checks come after at least one frame, and those made without one check that the
 * change is immediate. The cloth is tested alone, without a level.
 */
#include "core/ViewComponent.h"
#include "tests/player/PlayerTest.h"
#include "views/overlays/EmoticonRenderer.h"
#include "views/overlays/LifeRenderer.h"
#include "views/overlays/UseIndicatorRenderer.h"
#include "views/overlays/ViewRenderComponent.h"
#include "views/player/CharacterRenderer.h"

namespace {

using namespace Components;

class PlayerViewTest : public PlayerTest {
protected:
    /// How often the node appears or disappears in that many frames.
    int countBlinks(const engine::Node* node, int frames) {
        int changes = 0;
        for (int i = 0; i < frames; ++i) {
            const bool before = node->isVisible();
            runFrames(1);
            // Both going and coming count, so one full blink adds two.
            changes += before != node->isVisible();
        }
        return changes;
    }
};

TEST_F(PlayerViewTest, GhostsTrailHimButNotThroughATeleport) {
    begin();
    const CharacterRenderer* view = player()->renderer;
    press(Key::Right);
    runFrames(20);
    const engine::Vec2 earlier = view->sprite->getPosition();
    runFrames(6);
    // The last ghost is six frames behind him, so it now stands where he was before those frames.
    EXPECT_EQ(view->ghosts.back()->getPosition(), earlier);
    EXPECT_EQ(view->ghosts.front()->getOpacity(), 27);

    player()->setLocalPos({20, 2}, true);
    // No frame has run since the teleport, so the ghosts must have been moved along with him at
    // once.
    EXPECT_EQ(view->ghosts.back()->getPosition(), toPixels(position()));
}

TEST_F(PlayerViewTest, CarryingSwapsOnlyTheAnimationsThatHaveAVariant) {
    begin();
    // Each step starts from the one before. Grabbing or releasing swaps the walk at once, while
    // the swim has no variant and stays as it is. He is still carrying after it, which shows again
    // in the jump.
    const std::pair<int, const char*> steps[] = {
        {MESSAGE_GRAB, "player_idle_grab"}, {MESSAGE_WALK, "player_walk_grab"}, {MESSAGE_RELEASE, "player_walk"},
        {MESSAGE_FALL, "player_walk"},      {MESSAGE_SWIM, "player_swim"},      {MESSAGE_GRAB, "player_swim"},
        {MESSAGE_FALL, "player_fall"},      {MESSAGE_JUMP, "player_jump_grab"},
    };
    for (const auto& [message, animation] : steps) {
        player()->renderer->receiveMessage(message, {});
        EXPECT_EQ(player()->renderer->getCurrentAnimation(), animation) << message;
    }
}

TEST_F(PlayerViewTest, InvisibilityIsSteadyThenBlinksThenEnds) {
    begin();
    const engine::Sprite* sprite = player()->renderer->sprite;
    player()->detectable = false;
    objects().invisibilityTimer = 10.0f;
    // Ten seconds are 600 frames and the blinking belongs to the last five seconds, so 295 frames
    // stay just short of it. The 310 that follow reach 605 and see the effect end.
    EXPECT_EQ(countBlinks(sprite, 295), 0);
    EXPECT_EQ(sprite->getOpacity(), 32);
    EXPECT_EQ(player()->renderer->ghosts.front()->getOpacity(), 13);
    EXPECT_GT(countBlinks(sprite, 310), 8);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 255);
}

TEST_F(PlayerViewTest, LifeBarChangesColourAndBlinksWhenNearlyEmpty) {
    begin();
    const auto& bar =
        player()->addComponent<LifeRenderer>(player(), player()->renderer->sprite, b2Vec2_zero)->gauge.bar;
    // The values lie on both sides of the limits: the colour changes between 61 and 59, and the
    // blinking starts below 25. Four changes in 120 frames are two full blinks.
    const std::tuple<float, engine::Color3, int> cases[] = {
        {61, {0, 255, 0}, 0}, {59, {255, 160, 32}, 0}, {25, {255, 0, 0}, 0}, {24, {255, 0, 0}, 4}};
    for (const auto& [life, color, blinks] : cases) {
        player()->life = life;
        runFrames(1);
        EXPECT_EQ(bar->getColor(), color) << life;
        EXPECT_EQ(countBlinks(bar, 120), blinks) << life;
    }
    player()->kill(nullptr);
    // The gauge must survive these frames without the sprite it was attached to.
    runFrames(5);  // the bar's parent has shattered
}

TEST_F(PlayerViewTest, AnEmoticonShownDuringItsFadeOutStays) {
    begin();
    auto* emoticon = player()->getComponent<EmoticonRenderer>();
    for (int emotion = EmoticonRenderer::LOVE; emotion <= EmoticonRenderer::KO; ++emotion) {
        emoticon->hide();
        // Ten frames are not enough for the fade to finish, so show has to cancel it. If it ran
        // on, the bubble would be gone a second later.
        runFrames(10);
        emoticon->show(static_cast<EmoticonRenderer::Emotions>(emotion));
        runSeconds(1.0f);
        EXPECT_TRUE(emoticon->bubble->isVisible());
        EXPECT_EQ(emoticon->bubble->getOpacity(), 255);
        // The new picture replaces the last one, so the bubble has one child however many emotions
        // have been shown.
        EXPECT_EQ(emoticon->bubble->getChildren().size(), 1u);
    }
    EXPECT_EQ(emoticon->bubble->getPosition(), (toPixels(position()) + engine::Vec2{8, 32}));
    player()->sendMessage(MESSAGE_CALM_DOWN);
    runSeconds(0.6f);
    EXPECT_FALSE(emoticon->bubble->isVisible());
}

TEST_F(PlayerViewTest, TheUseArrowShowsOnlyWhileHeIsWithinReach) {
    begin({.objects = {{"Chest", {8, 1.5f}, {{"name", "chest"}}}}});
    const auto& arrow = find("chest")->getComponent<UseIndicatorRenderer>()->arrow;
    // The chest itself is announced as the visitor, and the arrow must ignore anyone but the
    // player.
    find("chest")->sendMessage(MESSAGE_ACTUATOR_ENTERS, find("chest"));
    EXPECT_FALSE(arrow->isVisible());
    press(Key::Right);
    EXPECT_TRUE(runUntil([&] { return arrow->isVisible(); }));
    // Right is still held, so he walks on past the chest and out of its reach.
    EXPECT_TRUE(runUntil([&] { return !arrow->isVisible(); }));
}

TEST_F(PlayerViewTest, AConeTintsWhatItsOwnerFacesByHisMood) {
    begin();
    const auto ahead = [&] { return pixelAt(screenPoint(position() + b2Vec2(1.5f, 0.1f))); };
    const engine::Color4 sky = ahead();
    player()->addComponent<ViewRenderComponent>(player());
    EXPECT_EQ(ahead(), sky) << "no eyes, no cone";

    player()->addComponent<ViewComponent>(player(), objects().world, 10.0f, 1.0f, 0.3f, MASK_ALL);
    // The first cone found no ViewComponent and draws nothing, so another is added now that there
    // is one.
    player()->addComponent<ViewRenderComponent>(player());
    const engine::Color4 calm = ahead();
    EXPECT_GT(calm.g, sky.g);
    player()->sendMessage(MESSAGE_ALARM);
    EXPECT_GT(ahead().r, calm.r + 40);
    // Facing left turns the cone away from the sampled point, which lies 1.5 metres to his right.
    player()->flipped = true;
    EXPECT_EQ(ahead(), sky);
}

TEST(ClothTest, HangsFromItsPinAndSurvivesSpringsWithoutLength) {
    VerletCloth scarf({0, 0}, 10, 2, 0.1f);
    VerletCloth point({0, 0}, 3, 2, 0.0f);
    for (int step = 0; step < 600; ++step) {
        scarf.update(k_fixedStep);
        point.update(k_fixedStep);
    }
    // Particle 9 hangs nine springs of 0.1 below the pin, at -0.9.
    EXPECT_NEAR(scarf.getParticles()[9].position.y, -0.9f, 0.1f);
    // Springs of length zero put all particles in one place, where dividing by their distance
    // would give values that are not finite.
    EXPECT_TRUE(point.getParticles().back().position.IsValid());
}

}
