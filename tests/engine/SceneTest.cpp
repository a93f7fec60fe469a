/*
 * Tests nodes in a running engine: transforms, actions, timers, scene changes, touches and a
 * restart within one process. The Scenes fixture shows one Probe before each test, and probes
 * write touches and their own destruction into a shared diary. Tests drive the engine by frames,
 * seconds or touches, then compare the diary's order or a probe's count of updates. Showing a
 * scene already runs one frame, which the update counts include.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/data/Preferences.h"
#include "engine/particles/EmitterSettings.h"
#include "engine/platform/Files.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {
using Diary = std::vector<std::string>;

/// Writes down what happens to it.
class Probe : public Node {
public:
    Probe(Diary& sharedDiary, const std::string& label) : diary(sharedDiary) {
        setName(label);
        scheduleUpdate();
    }
    ~Probe() override { note("destroyed"); }

    void update(float) override { ++updates; }
    bool onTouchBegan(const Touch&) override { return note("began"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }

    int updates = 0;

private:
    // Returns true so that onTouchBegan can claim the touch in the same expression; without the
    // claim the later events would not follow.
    bool note(const char* event) {
        diary.push_back(getName() + ' ' + event);
        return true;
    }

    // Probes write here even from their destructor, so the diary must outlive them.
    Diary& diary;
};

class Scenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = make<Probe>(diary, "first");
        show(node);
    }

    Diary diary;
    // Not an owner: the scene keeps the node alive, and the pointer is stale once that scene is
    // gone.
    Probe* node = nullptr;
};
}

TEST_F(Scenes, TransformsTurnClockwiseAboutTheAnchor) {
    node->setContentSize({20, 10});
    node->setAnchorPoint(k_anchorCenter);
    node->setPosition({100, 100});
    node->setScale(-2, 1);
    node->setRotation(90);
    // The point lies 10 to the right of the anchor. Scaling makes that -20, and a clockwise
    // quarter turn points it 20 upwards, giving (100, 120).
    const Vec2 world = node->convertToWorldSpace({20, 5});
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 120, 1e-3);
    EXPECT_NEAR(node->convertToNodeSpace(world).x, 20, 1e-3);
}

TEST_F(Scenes, MovesAddUpAndSequencesKeepTime) {
    Action* out = act::easeIn(act::moveBy(0.5f, {10, 0}), 2);
    node->runAction(act::moveBy(1, {0, 30}));
    // Out and back take half a second each, so ten seconds make ten turns and bring x home. The
    // upward move runs beside them and must neither be overwritten nor undo them.
    node->runAction(act::forever(act::sequence({out, act::call([&] { diary.push_back("turn"); }), out->reversed()})));
    runSeconds(0.5f);
    EXPECT_NEAR(node->getPosition().x, 10, 1e-3);
    runSeconds(9.5f);
    EXPECT_NEAR(node->getPosition().x, 0, 1e-2);
    EXPECT_NEAR(node->getPosition().y, 30, 1e-3);
    EXPECT_EQ(diary.size(), 10);
}

TEST_F(Scenes, BlinkRunsWholeCyclesAndEndsVisible) {
    node->runAction(act::blink(1, 4));
    int appearances = 0;
    // 70 frames go past the one second of the action, so its end is counted as well.
    for (int frame = 0; frame < 70; ++frame) {
        const bool before = node->isVisible();
        runFrames(1);
        appearances += !before && node->isVisible();
    }
    EXPECT_EQ(appearances, 4);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Scenes, AnActionMayStopItselfOrRemoveItsNode) {
    // The action stops itself by its tag during the first step, so hide() must not run.
    node->runAction(act::sequence({act::call([&] { node->stopActionByTag(7); }), act::hide()}), 7);
    runFrames(2);
    EXPECT_TRUE(node->isVisible());

    node->runAction(act::sequence({act::removeSelf(), act::call([&] { diary.push_back("after"); })}));
    runFrames(1);
    // The node has left its scene but lives until its sequence is through, so the call after
    // removeSelf still happens.
    EXPECT_THAT(diary, ElementsAre("after", "first destroyed"));
}

TEST_F(Scenes, ATimerGetsItsWaitAndMayReplaceItself) {
    std::vector<float> waits;
    node->schedule("tick", 0.1f, [&](float waited) {
        waits.push_back(waited);
        // The callback goes on using what it captured after this line, so the timer must keep the
        // function until it returns. The new timer may take the same name at once.
        node->unschedule("tick");
        node->scheduleOnce("tick", 0.2f, [&](float later) { waits.push_back(later); });
    });
    runSeconds(1);
    EXPECT_THAT(waits, ElementsAre(testing::FloatNear(0.1f, 1e-4), testing::FloatNear(0.2f, 1e-4)));
}

TEST_F(Scenes, ACoveredScenePauses) {
    stage().pushScene(Scene::createWith(make<Probe>(diary, "cover")));
    runFrames(5);
    // The count is still the one from being shown: a covered scene gets no updates, and popping
    // back resumes it.
    EXPECT_EQ(node->updates, 1);
    stage().popToRootScene();
    runFrames(1);
    EXPECT_EQ(node->updates, 2);
    EXPECT_THAT(diary, ElementsAre("cover destroyed"));
}

TEST_F(Scenes, AFadeUpdatesBothBlocksTouchesAndEndsTheOldScene) {
    Probe* next = make<Probe>(diary, "next");
    next->listenToTouches();
    stage().replaceScene(FadeTransition::create(0.5f, Scene::createWith(next)));
    runFrames(10);
    driver->tapAt({10, 10});
    // One frame from being shown, ten here and two for the tap make 13; the new scene misses the
    // first. The tap itself leaves no trace in the diary, as the fade blocks it.
    EXPECT_EQ(node->updates, 13);
    EXPECT_EQ(next->updates, 12);
    runFrames(20);
    driver->tapAt({10, 10});
    EXPECT_THAT(diary, ElementsAre("first destroyed", "next began", "next ended"));
}

TEST_F(Scenes, ReplacingAFadeEndsBothItsScenes) {
    stage().replaceScene(FadeTransition::create(1, Scene::createWith(make<Probe>(diary, "next"))));
    runFrames(5);
    show(Node::create());
    EXPECT_THAT(diary, ElementsAre("first destroyed", "next destroyed"));
    // The fade was cut off before its end, so the block it placed on input has to go with it.
    EXPECT_FALSE(input().isBlocked());
}

TEST_F(Scenes, TouchesGoTopmostFirstUntilSwallowed) {
    const auto listener = [&](const char* label, int z) {
        Probe* probe = make<Probe>(diary, label);
        node->addChild(probe, z);
        return probe;
    };
    // Has the highest z but a fixed priority of 1, and so comes after the listeners ordered by
    // scene.
    listener("fixed", 9)->listenToTouchesAtPriority(1);
    listener("top", 2)->listenToTouches(false);
    Probe* swallower = listener("low", 1);
    swallower->listenToTouches();
    driver->tapAt({10, 10});
    // "low" swallows the touch, so "fixed" hears nothing; exchange empties the diary for the
    // second half.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("top began", "low began", "top ended", "low ended"));

    swallower->stopListeningToTouches();
    driver->touch(0, {10, 10});
    input().cancelTouches();
    // The touch was already cancelled, so lifting the finger must not add an "ended".
    driver->lift(0);
    EXPECT_THAT(diary, ElementsAre("top began", "fixed began", "top cancelled", "fixed cancelled"));
}

TEST_F(Scenes, AnEngineStartedAgainInOneProcessKeepsNothingOfTheLast) {
    // What one run may leave behind: another scale, narrower asset folders, a stored option and a finger down.
    stage().setContentScale(2.0f);
    files::setSearchPaths({"elsewhere"});
    preferences::setBool("sfx", false);
    preferences::flush();
    node->listenToTouches();
    driver->touch(0, {10, 10});

    TearDown();  // and with it the window and the writable folder
    SetUp();
    EXPECT_EQ(stage().getContentScale(), 1.0f);
    EXPECT_THAT(files::getSearchPaths(), ElementsAre(""));
    EXPECT_TRUE(preferences::getBool("sfx", true));
    // Drops the line that the first probe wrote when the engine was torn down.
    diary.clear();
    node->listenToTouches();
    driver->touch(0, {10, 10});
    // The finger held down in the last run is forgotten, so the same finger can begin a new touch.
    EXPECT_THAT(diary, ElementsAre("first began"));
}

TEST_F(Scenes, AnEngineStartedAgainInOneProcessReadsItsOwnAssets) {
    // Each run has an asset folder of its own, where a name may stand for another file, or for none.
    writeAsset("sparks.plist", R"(<plist><dict><key>maxParticles</key><integer>7</integer></dict></plist>)");
    writeAsset("face.ttf", "not a font");
    EXPECT_EQ(EmitterSettings::load("sparks.plist").maxParticles, 7);
    Label::create("text", "face.ttf", 12);
    expectError("face.ttf");

    TearDown();
    SetUp();
    // The file is gone with the old folder, so settings remembered under its name would still give
    // 7 here.
    EXPECT_EQ(EmitterSettings::load("sparks.plist").maxParticles, 0);
    expectError("sparks.plist");
    Label::create("text", "face.ttf", 12);
    // The same name must log its error again: a failure remembered from the last run would keep it
    // silent.
    expectError("face.ttf");
}
