#include "graphics/effects/Effects.h"

#include "GUI/hud/HudLayer.h"
#include "core/GraphicsManager.h"
#include "engine/scene/Sprite.h"
#include "graphics/effects/FireFly.h"
#include "level/MainLayer.h"
#include "tests/support/LevelTest.h"

namespace {
class EffectsTest : public LevelTest {
protected:
    static size_t nodeCount() {
        const GraphicsManager* graphics = GraphicsManager::getInstance();
        return graphics->getTilesNode()->getChildren().size() + graphics->getHudLayer()->getChildren().size() +
               graphics->getMainLayer()->getChildren().size();
    }
};

TEST_F(EffectsTest, OneShotEffectsShowAndThenLeaveNothingBehind) {
    struct Case {
        const char* name;
        std::function<void()> fire;
        float shownAt;
        float goneAt;
    };
    const b2Vec2 here(7, 2.5f);
    const Case cases[] = {{"explosion", [&] { createExplosion(here); }, 0.25f, 0.75f},
                          {"medium", [&] { createMediumExplosion(here); }, 0.25f, 0.75f},
                          {"big", [&] { createBigExplosion(here); }, 0.2f, 0.75f},
                          {"screen", createBigExplosionOnScreen, 0.4f, 0.75f},
                          {"sparks", [&] { createSparks(here); }, 0.25f, 0.65f},
                          {"bolt", [&] { bolt(here); }, 0.7f, 1.55f},
                          {"spell", [&] { createSpellEffect(here); }, 0.6f, 2.2f},
                          {"blood", [&] { bloodSplatter(here); }, 0.3f, 12.5f},
                          {"landing", [&] { createLandSmoke(here); }, 0.2f, 0.55f},
                          {"smoke", [&] { createWhiteSmoke(here, false); }, 0.5f, 1.7f},
                          {"dust", [&] { createDust(here, 1, false); }, 0.5f, 1.8f},
                          {"message", [] { createMessage("Checkpoint"); }, 0.5f, 4.05f},
                          {"jets", createJetEffect, 2.8f, 4.05f}};
    start();
    runSeconds(1.5f);
    const size_t before = nodeCount();
    for (const Case& effect : cases) {
        effect.fire();
        runSeconds(effect.shownAt);
        EXPECT_GT(nodeCount(), before) << effect.name;
        screenshot(std::string("effect ") + effect.name);
        runSeconds(effect.goneAt - effect.shownAt);
        EXPECT_EQ(nodeCount(), before) << effect.name;
    }
    createMessage("");
    EXPECT_EQ(nodeCount(), before);
}

TEST_F(EffectsTest, LastingEffectsStay) {
    start();
    runSeconds(1.5f);
    const size_t before = nodeCount();
    createConfettiEffect();
    createCameraFlashesEffect({300, 140});
    createEnergyBall()->setPosition({112, 44});
    createWhiteSmoke({6, 1}, true);
    createDust({10, 1}, 0.5f, true);
    FireFly::create(5, {100, 150}, 20, 40);
    runSeconds(3);
    screenshot("lasting effects");
    runSeconds(10);
    EXPECT_EQ(nodeCount(), before + 13);
}
}
