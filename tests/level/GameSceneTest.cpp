/*
 * Plays levels and missions through simulated time and checks what the scene's shared managers
 * report afterwards: death and reload, explosions, weather, backgrounds, rooms, the camera and
 * mission results. The scene tests start a level, disturb it and, where an effect needs time, let
 * frames run before they look. The mission tests swap the packaged list for a small one, finish
 * missions by play or by a direct call, and load the list again to see what reached the data
 * folder.
 */
#include "app/DataFolder.h"
#include "core/GraphicsManager.h"
#include "core/LanguageManager.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/LevelManager.h"
#include "level/MainLayer.h"
#include "level/RoomManager.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"
#include "world/Room.h"
#include "world/explosions/ExplosionManager.h"

namespace {

GraphicsManager& graphics() {
    return *GraphicsManager::getInstance();
}

using GameSceneTest = LevelTest;

// The waits bracket the four seconds: 2.4 + 1.5 = 3.9 s after the kill the state is still
// GAME_OVER, and at 4.1 s LoadingScene is up. The move to x = 30 comes after the save, so coming
// back at x = 20 shows that the saved place was loaded and not the place of death.
TEST_F(GameSceneTest, DeathLeadsBackToTheSavedGameAfterFourSeconds) {
    start();
    movePlayer({20, 1.5f});
    runSeconds(1.0f);
    const float savedTime = objects().gameTime;
    LevelManager::getInstance()->saveGame();
    movePlayer({30, 1.5f});
    player()->kill(nullptr);
    runSeconds(2.4f);
    screenshot("iris");
    runSeconds(1.5f);
    EXPECT_EQ(mainLayer()->getState(), MainLayer::GAME_OVER);
    runSeconds(0.2f);
    EXPECT_EQ(driver->sceneName(), "LoadingScene");

    ASSERT_TRUE(runUntilNextLevel());
    EXPECT_NEAR(player()->getWorldPos().x, 20.0f, 0.01f);
    EXPECT_EQ(player()->life, player()->maxLife);
    EXPECT_NEAR(objects().gameTime, savedTime + 1.0f, 0.1f) << "the level runs while it fades in";
}

// The loop sets off two blasts, at frames 0 and 30, yet only one sound may play. The widest offset
// on either axis has to come near 9.5 times the tiles' scale. After another 0.6 s the node must
// sit exactly where it was, so a shake may leave no offset behind.
TEST_F(GameSceneTest, ExplosionsShakeTheViewAndSoundOnceASecond) {
    start();
    runSeconds(3.0f);
    const engine::Node& tiles = *graphics().getTilesNode();
    const engine::Vec2 rest = tiles.getPosition();
    float widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 30 == 0) objects().getExplosionManager()->setExploding(true);
        runFrames(1);
        const engine::Vec2 shake = tiles.getPosition() - rest;
        widest = std::max({widest, std::abs(shake.x), std::abs(shake.y)});
    }
    EXPECT_NEAR(widest, 9.5f * tiles.getScale(), 0.55f);
    EXPECT_EQ(driver->timesPlayed("sounds/Explosion5.wav"), 1);
    runSeconds(0.6f);
    EXPECT_EQ(tiles.getPosition(), rest);
}

// Effect 0 arrives while thermal vision is on and must not replace its program. Switching the
// vision off then shows the plain look instead of the god rays of the start, so the change of
// weather took hold in the meantime.
TEST_F(GameSceneTest, AWeatherChangeLeavesNightVisionOn) {
    start({.properties = {{"weather", "godRays"}}});
    // With no drop on screen, each look shows without its liquids.
    const auto shows = [](const std::string& look) {
        const engine::Program* shown = graphics().getMainSprite()->getMaterial()->getProgram();
        // Programs are compared by address, which works only as long as get returns the same
        // instance for the same name.
        return shown == engine::programs::get(look + "WithoutLiquids", "");
    };
    EXPECT_TRUE(shows("MainSpriteGodRays"));
    mainLayer()->activeThermalVision(true);
    WeatherSystem::getInstance()->setEffect(0);
    EXPECT_TRUE(shows("MainSpriteThermal"));
    mainLayer()->activeThermalVision(false);
    EXPECT_TRUE(shows("MainSprite"));
}

TEST_F(GameSceneTest, BackgroundsAreReplacedAndAlwaysFillTheView) {
    start({.properties = {{"backgroundImageBack", "bkg0Back.png"}, {"backgroundImageFront", "bkg0Front.png"}}});
    const std::size_t nodes = graphics().getBkgLayer()->getChildren().size();
    RoomManager::getInstance()->setBkg("bkg2Back.png", "bkg2Front.png");
    // An equal child count means that the old images were removed, not just covered by the new
    // ones.
    EXPECT_EQ(graphics().getBkgLayer()->getChildren().size(), nodes);

    engine::Node& parallax = *graphics().getParallaxNode();
    for (const float x : {-100.0f, -9000.0f, 777.0f, 123456.0f}) {
        parallax.setPositionX(x);
        const float first = parallax.convertToWorldSpace(parallax.getChildren()[0]->getPosition()).x;
        const float second = parallax.convertToWorldSpace(parallax.getChildren()[1]->getPosition()).x;
        // Either image may be the left one, so only the distance between them counts. Their
        // midpoint may lie anywhere from 0 to 480: positions of -240 and 240 give 0, positions of
        // 240 and 720 give 480.
        EXPECT_NEAR(std::abs(first - second), 480.0f, 0.1f) << x;
        EXPECT_NEAR((first + second) / 2.0f, 240.0f, 240.0f) << x;
    }
}

// The rooms overlap: A is 16 wide around x = 8 and covers 0 to 16, B around x = 20 covers 12 to
// 28. At 14 the player is in both and A is current, at 20 only B holds the player, and at 35
// neither does, so B stays current with its zoom, weather and colour.
TEST_F(GameSceneTest, ARoomTakesOverOnceThePlayerHasLeftTheOneBefore) {
    const engine::ValueMap second{{"name", "B"}, {"zoom", 2}, {"weather", "fog"}, {"color", "0.3,0.2,0.1"}};
    start({.objects = {{"Room", {8, 10}, {{"name", "A"}, {"zoom", 1}}, {16, 20}, "Rooms"},
                       {"Room", {20, 10}, second, {16, 20}, "Rooms"}}});
    const auto roomAt = [this](float x) {
        movePlayer({x, 1.5f});
        runFrames(3);
        return RoomManager::getInstance()->getCurrentRoom()->name;
    };
    EXPECT_EQ(roomAt(14), "A");
    EXPECT_EQ(Box2dShadowEngine::getInstance()->ambientColor.r, 0.8f);
    for (const float x : {20.0f, 35.0f}) {
        EXPECT_EQ(roomAt(x), "B");
        EXPECT_EQ(graphics().getLevelZoom(), 2.0f);
        EXPECT_EQ(WeatherSystem::getInstance()->getEffect(), WeatherSystem::WEATHER_FOG);
        EXPECT_EQ(Box2dShadowEngine::getInstance()->ambientColor, (Rgb{0.3f, 0.2f, 0.1f}));
    }
    // The player stands at x = 35, but the view stops at B's right edge, 20 + 16 / 2 = 28.
    EXPECT_NEAR(screenPoint({28, 0}).x, 480.0f, 0.01f) << "the view ends at the room's edge";

    // A room stays current after the player has walked out of it, but not after its own removal:
    // the manager must then report no room instead of a removed object.
    objects().removeGameObject(find("B"));
    runFrames(2);
    EXPECT_EQ(RoomManager::getInstance()->getCurrentRoom(), nullptr);
}

class CameraTest : public LevelTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the size is already in the options
    // when SetUp runs.
    CameraTest() {
        options.width = 1280;
        options.height = 720;
    }
    MainLayerCamera& camera() { return *graphics().getCamera(); }
};

// At the start the map's corner (0, 0) must fall on the view's origin, so nothing beyond the map
// shows. The locked camera then looks at (20, 10), away from the edges, and has to keep that point
// centred while the zoom runs for 60 frames.
TEST_F(CameraTest, StaysInsideTheMapAndCentresItsFocus) {
    start();
    EXPECT_NEAR((screenPoint({0, 0}) - engine::stage().getVisibleOrigin()).length(), 0.0f, 0.01f);

    graphics().getTilesNode()->setScale(1.0f);
    camera().cameraType = MainLayerCamera::locked;
    camera().fixedTargetPosition = {20, 10};
    camera().setZoomAmount(-1.0f);
    runFrames(60);
    EXPECT_NEAR(graphics().getTilesNode()->getScale(), 0.8412f, 0.0001f);
    EXPECT_NEAR((screenPoint({20, 10}) - engine::stage().getVisibleCenter()).length(), 0.0f, 0.01f);
}

TEST_F(CameraTest, RestsWhileItsTargetStaysInTheDeadZoneAndReturnsToThePlayer) {
    start();
    GameObject* marker = spawn("PointLight", {20, 10});
    camera().setTarget(marker);
    camera().centerAtTarget();
    // Gives the offset on screen of the world point (20, 10) from the middle of the view. Zero
    // means the camera has not moved; a negative x means it went right, since the point then
    // appears further left.
    const auto viewAfterMovingTo = [&](const b2Vec2& place) {
        marker->setLocalPos(place, false);
        runFrames(30);
        return screenPoint({20, 10}) - engine::stage().getVisibleCenter();
    };
    // Steps of 0.9 across and 1.4 up stay within the dead zone, while 3 across leaves it.
    EXPECT_NEAR(viewAfterMovingTo({20.9f, 11.4f}).length(), 0.0f, 0.01f);
    EXPECT_LT(viewAfterMovingTo({23, 10}).x, -20.0f);

    objects().removeGameObject(marker);
    runFrames(1);
    EXPECT_EQ(camera().getTarget(), player());
}

class MissionTest : public LevelTest {
protected:
    // Writes two chapters of one mission each, both on test.tmx, where less than 60 s earns two
    // stars and less than 30 s three. The base SetUp has to come first, and loadMissions last so
    // that the new list takes effect.
    void SetUp() override {
        LevelTest::SetUp();
        const std::string mission =
            "<dict><key>map</key><string>test.tmx</string><key>2StarsTime</key><integer>60</integer>"
            "<key>3StarsTime</key><integer>30</integer></dict>";
        const std::string chapter = "<dict><key>levels</key><array>" + mission + "</array></dict>";
        writeAsset("levels.plist", "<?xml version='1.0'?><plist><dict><key>chapters</key><array>" + chapter + chapter +
                                       "</array></dict></plist>");
        levels().loadMissions();
    }

    LevelManager& levels() { return *LevelManager::getInstance(); }
};

// The clock is set to 45 s just before the boss goes, between the limits of 30 and 60, which earns
// two stars. The best time must stay at 45 although two more seconds run, so it is taken at the
// removal and not when the results appear. The state is still MISSION_COMPLETED after 1.9 s and
// RESULTS after 2.1 s.
TEST_F(MissionTest, RemovingTheLastBossEarnsStarsAndUnlocksTheNextMission) {
    writeMap({.objects = {{"Professor", {30, 1.5f}, {{"name", "boss"}}}}});
    ASSERT_TRUE(driver->startMission(0, 0));
    runSeconds(2.0f);
    objects().gameTime = 45.0f;
    objects().removeGameObject(find("boss"));
    runSeconds(1.9f);
    EXPECT_EQ(mainLayer()->getState(), MainLayer::MISSION_COMPLETED);
    runSeconds(0.2f);
    EXPECT_EQ(mainLayer()->getState(), MainLayer::RESULTS);

    // Loading again checks what was stored. Chapter 0 has a single mission, so the next one is the
    // first of chapter 1.
    levels().loadMissions();
    EXPECT_EQ(levels().getMission(0, 0).stars, 2);
    EXPECT_NEAR(levels().getMission(0, 0).bestTime, 45.0f, 0.02f);
    EXPECT_TRUE(levels().getMission(1, 0).unlocked);
    EXPECT_EQ(engine::files::list(dataFolder()), std::vector<std::string>{"levels.plist"});
}

// Exactly 60 s earns one star and exactly 30 s two, so a limit has to be beaten, not met. The 70 s
// run changes neither value, and 29.5 s improves both.
TEST_F(MissionTest, OnlyABetterResultIsKept) {
    // This is the last chapter, so there is no next mission to unlock, and completing it must not
    // add a chapter.
    levels().chapterIndex = 1;
    const std::tuple<float, int, float> runs[] = {{60, 1, 60}, {30, 2, 30}, {70, 2, 30}, {29.5f, 3, 29.5f}};
    for (const auto& [seconds, stars, bestTime] : runs) {
        levels().levelTime = seconds;
        levels().missionCompleted();
        EXPECT_EQ(levels().getCurrentMission().stars, stars) << seconds;
        EXPECT_EQ(levels().getCurrentMission().bestTime, bestTime) << seconds;
    }
    EXPECT_EQ(levels().getNumberOfChapters(), 2);
}

TEST_F(MissionTest, ABrokenStoredListGivesWayToThePackagedOneAndIsKept) {
    const std::string stored = dataFolder() + "levels.plist";
    engine::files::writeAtomically(stored, "<plist><di");
    // Emptied first, so that the two chapters counted below can come only from this load.
    levels().missions.clear();
    levels().loadMissions();
    expectError("levels.plist");
    EXPECT_EQ(levels().getNumberOfChapters(), 2);

    // Once a result has been saved, the broken text must still exist under its new name, and the
    // list in its old place must be whole, with both chapters.
    levels().levelTime = 20.0f;
    levels().missionCompleted();
    EXPECT_EQ(engine::files::read(stored + ".unreadable"), "<plist><di");
    EXPECT_EQ(engine::plist::readFile(stored).value()["chapters"].asList().size(), 2u);
}

TEST_F(MissionTest, AStoredListInBinaryOrAfterAByteOrderMarkKeepsItsProgressAndItsOtherKeys) {
    // As python3's plistlib writes it in binary: two chapters of a mission on "test.tmx", the first with 2 stars in
    // 45 s, a "released" date of 2023-11-02T14:05:09Z and a "cover" of the bytes 89 50 4e 47 0d 0a.
    const std::string binary = fromHex(
        "62706c6973743030d10102586368617074657273a20317d304050607081655636f766572566c6576656c735872656c656173"
        "65644689504e470d0aa109d60a0b0c0d0e0f1011121314155a32537461727354696d655a33537461727354696d6558626573"
        "7454696d65536d617055737461727358756e6c6f636b6564103c101e23404680000000000058746573742e746d7810020933"
        "41c579f20a800000d10518a119d60a0b0c0d0e0f10111a131b152300000000000000001000080b14171e242b343b3d4a5560"
        "696d737c7e80899294959ea1a3b0b90000000000000101000000000000001c000000000000000000000000000000bb");
    const std::string stored = dataFolder() + "levels.plist";
    engine::files::writeAtomically(stored, binary);
    levels().loadMissions();
    EXPECT_EQ(levels().getMission(0, 0).stars, 2);

    // Finishing the other chapter's mission rewrites the stored list, so the checks below show
    // that the first chapter's stars and extra keys survive both reading and writing. A time of 20
    // s is under 30 and earns three stars.
    levels().chapterIndex = 1;
    levels().levelTime = 20.0f;
    levels().missionCompleted();
    engine::files::writeAtomically(stored, "\xEF\xBB\xBF" + engine::files::read(stored).value());
    levels().missions.clear();
    levels().loadMissions();
    EXPECT_EQ(levels().getMission(0, 0).stars, 2);
    EXPECT_EQ(levels().getMission(1, 0).stars, 3);
    const engine::ValueMap& chapter = levels().getChapterMap(0);
    // Seconds count from the start of 2001, the epoch of binary property lists: 8340 days of 86400
    // s make 720576000, and 14:05:09 adds 50709.
    EXPECT_EQ(engine::lookUp(chapter, "released"), engine::Date{.seconds = 720626709});
    // The hex escape ends before P, which is no hex digit, so this is the byte 89 and then the
    // letters.
    EXPECT_EQ(engine::lookUp(chapter, "cover"), engine::Bytes{"\x89PNG\r\n"});
    // No ".unreadable" copy may appear, since neither form of the list counts as broken.
    EXPECT_EQ(engine::files::list(dataFolder()), std::vector<std::string>{"levels.plist"});
}

using GameLaunchTest = GameTest;

TEST_F(GameLaunchTest, AGameLaunchedAgainInOneProcessKeepsNoMissionOrLanguageOfTheLast) {
    LevelManager& first = *LevelManager::getInstance();
    first.chapterIndex = 1;
    first.missionIndex = 1;
    first.setMissionStars(0, 0, 3);
    ASSERT_TRUE(first.saveMissions());
    EXPECT_EQ(translate("Continue"), "Continue");

    // TearDown and SetUp are called by hand to launch a second game in the same process, where
    // statics of the first could linger. The language is set in between because SetUp starts the
    // game with the options it finds. gtest's own TearDown at the end then belongs to this second
    // launch.
    TearDown();  // and with it the writable folder
    options.language = "de";
    SetUp();
    const LevelManager& levels = *LevelManager::getInstance();
    EXPECT_EQ(levels.chapterIndex, 0);
    EXPECT_EQ(levels.missionIndex, 0);
    EXPECT_EQ(levels.getMission(0, 0).stars, 0);
    EXPECT_EQ(translate("Continue"), "Fortsetzen");
}

}
