/*
 * Runs emitters from a small property list and checks how many particles live, where they are
 * drawn and when the emitter leaves its parent. Time advances by counted frames, so the expected
 * numbers follow from the rate, duration and life written in SetUp. Positions are checked by
 * reading pixels, which is why the particles are plain red and large.
 */
#include "engine/particles/ParticleEmitter.h"

#include "tests/support/GameTest.h"

using namespace engine;
using PositionType = ParticleEmitter::PositionType;

namespace {
class ParticleEmitterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeAsset("red.plist", R"(<plist version="1.0"><dict>
            <key>maxParticles</key><integer>8</integer>
            <key>rate</key><real>20</real>
            <key>duration</key><real>1</real>
            <key>life</key><array><real>1</real></array>
            <key>startSize</key><array><real>40</real><real>0</real></array>
            <key>colors</key><array><array><real>1</real><real>0</real><real>0</real><real>1</real></array></array>
        </dict></plist>)");
    }
};

TEST_F(ParticleEmitterTest, EmitsAtItsRateUpToItsLimitAndLeavesWhenFinished) {
    // The reference keeps the emitter alive after it leaves its parent, so it can still be asked
    // about it.
    Ref<ParticleEmitter> emitter = ParticleEmitter::create("red.plist");
    emitter->setAutoRemoveOnFinish(true);
    show(emitter);
    runFrames(15);
    // 15 frames are a quarter of a second, and 20 a second gives 5. After 45 frames the rate alone
    // would give 15, but the limit holds it at 8.
    EXPECT_EQ(emitter->getParticleCount(), 5);
    runFrames(30);
    EXPECT_EQ(emitter->getParticleCount(), 8);

    emitter->reset();
    EXPECT_EQ(emitter->getParticleCount(), 0);
    // Just past the duration of one second emission has ended, but the last particles still live.
    // Another second outlasts them, and then the emitter removes itself.
    runFrames(63);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_TRUE(emitter->getParent());
    runFrames(62);
    EXPECT_FALSE(emitter->getParent());
}

TEST_F(ParticleEmitterTest, ParticlesStayWithTheLevelTheParentOrTheEmitter) {
    // Free particles follow just the level's 50 upwards. Relative ones also take the carrier's 60,
    // giving 160, and grouped ones the emitter's 30 as well, giving 190.
    const std::pair<PositionType, Vec2> cases[] = {
        {PositionType::Free, {100, 150}}, {PositionType::Relative, {160, 150}}, {PositionType::Grouped, {190, 150}}};
    for (const auto& [type, expected] : cases) {
        Ref<Node> level = ParticleSpace::create();
        Node* carrier = Node::create();
        ParticleEmitter* emitter = ParticleEmitter::create("red.plist");
        level->addChild(carrier);
        carrier->addChild(emitter);
        emitter->setPosition({100, 100});
        emitter->setScale(0.5f);
        emitter->setPositionType(type);
        show(level);
        runFrames(10);
        // Stops before the moves, so no particle born at the new place is mistaken for one carried
        // there.
        emitter->stop();

        level->setPositionY(50);
        carrier->setPositionX(60);
        emitter->setPositionX(130);
        EXPECT_EQ(pixelAt(expected).r, 255) << static_cast<int>(type);
        // A size of 40 at half scale reaches 10 from the centre, so 13 is outside; unscaled, it
        // would reach 20.
        EXPECT_EQ(pixelAt(expected + Vec2{13, 0}).r, 0) << "the emitter's scale halves the particles";
    }
}

TEST_F(ParticleEmitterTest, AMissingFileIsLoggedAndItsEmitterFinishesAtOnce) {
    Ref<ParticleEmitter> emitter = ParticleEmitter::create("nothing.plist");
    expectError("nothing.plist");
    emitter->setAutoRemoveOnFinish(true);
    show(emitter);
    runFrames(1);
    EXPECT_FALSE(emitter->getParent());
}
}
