/*
 * Plays a level through simulated touches and keys and checks the HUD, the pause panel, the
 * inventory and the results by the labels and pictures in the node tree. A test needs start()
 * before it uses hud(), player() or objects(). Input goes in through the driver, runFrames() or
 * runSeconds() lets the game react, and only then is the tree read.
 */
#include "GUI/ModalDialog/ModalDialog.h"
#include "GUI/hud/HudLayer.h"
#include "GUI/hud/TouchButton.h"
#include "GUI/hud/TouchJoystick.h"
#include "GUI/menus/InventoryMenu.h"
#include "GUI/menus/MinimapNode.h"
#include "app/GameOptions.h"
#include "core/GraphicsManager.h"
#include "core/Inventory.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/ProgressBar.h"
#include "level/LevelManager.h"
#include "player/Character.h"
#include "player/weapons/Weapon.h"
#include "tests/GUI/ScreenTest.h"

using namespace engine;

class HudTest : public ScreenTest {
protected:
    HudLayer* hud() { return nodes<HudLayer>().front(); }
    bool paused() { return objects().isInPause(); }
    // The driver takes window pixels while the tests use stage points. A finger stays down until
    // it is lifted, and its number keeps two touches apart.
    void touchAt(int finger, Vec2 point) { driver->touch(finger, stage().pointToPixel(point)); }

    template <class T = Item>
    T* give(const std::string& profile) {
        T* item = spawn<T>(profile, {20, 8}, {{"name", profile}});
        player()->equip(item, true, b2Vec2_zero);
        return item;
    }
};

TEST_F(HudTest, TimesAreMinutesSecondsAndTenths) {
    // Tenths are cut off, not rounded: rounding 59.99 would carry into the next minute. 3725.45
    // seconds are 62 minutes and 5.45 seconds, and the minutes shown are 02.
    EXPECT_EQ(HudLayer::getTimeString(59.99f), "00:59.9");
    EXPECT_EQ(HudLayer::getTimeString(3600.0f), "60:00.0");
    EXPECT_EQ(HudLayer::getTimeString(3725.45f), "02:05.4");
}

TEST_F(HudTest, TheHealthBarChangesColourAndBlinksOnlyWhenLow) {
    start();
    const ProgressBar* bar = nodes<ProgressBar>(hud()).back();
    // Both limits belong to the lower band: 60 is already orange and 30 already red. 30.5 comes
    // after 30 to show that a bar caught in its hidden blink phase becomes visible again.
    const std::pair<float, Color3> cases[] = {
        {61, k_green}, {60, {255, 160, 32}}, {30, k_red}, {30.5f, {255, 160, 32}}};
    for (const auto& [percent, colour] : cases) {
        player()->life = player()->maxLife * percent / 100;
        runFrames(3);
        EXPECT_EQ(bar->getColor(), colour) << percent;
        EXPECT_EQ(bar->isVisible(), percent > 30) << percent;
    }
}

TEST_F(HudTest, FollowsTheWeaponUntilItIsGone) {
    start();
    give("JetPack");
    Weapon* gun = give<Weapon>("MachineGunWeapon");
    gun->ammo = 10;
    objects().startSelfdestructionCountDown(62);
    // 62 seconds less 1.2 leaves 60.8, shown as 01:00.8.
    runSeconds(1.2f);
    EXPECT_TRUE(label("MachineGunWeapon") && label("AMMO: 10") && label("FUEL") && label("01:00.8"));
    screenshot("hud");
    tap(Key::Shoot);
    EXPECT_TRUE(label("AMMO: 9"));

    objects().removeGameObject(gun);
    // One frame is enough for the HUD to let go of a weapon that has left the level.
    runFrames(1);
    EXPECT_FALSE(label("AMMO: 9"));
}

TEST_F(HudTest, TheTouchStickSnapsAndAHeldButtonJumpsOnce) {
    start();
    runSeconds(1.0f);
    const TouchJoystick* stick = nodes<TouchJoystick>().front();
    const Vec2 centre = centreOf(stick);
    touchAt(0, centre + Vec2{6, 0});
    EXPECT_EQ(stick->getVelocity(), Vec2{});
    // Directions snap to steps of 45 degrees. 30 is nearer to 45 than to 0, so y becomes sin 45 =
    // 0.707 instead of 0.5; the 20 degrees below snap to 0, straight right.
    touchAt(0, centre + Vec2::fromAngle(toRadians(30)) * 20);
    EXPECT_NEAR(stick->getVelocity().y, 0.707f, 0.001f);
    touchAt(0, centre + Vec2::fromAngle(toRadians(20)) * 20);
    touchAt(1, centreOf(picture("buttonB.png")));
    const auto isAloft = [&] { return player()->getWorldPos().y > 2; };
    EXPECT_TRUE(runUntil(isAloft, 30));
    // Finger 1 stays down. After the landing, a button that is merely held must not start a second
    // jump.
    runSeconds(1.5f);
    EXPECT_FALSE(runUntil(isAloft, 90));
    EXPECT_GT(player()->getWorldPos().x, 15);
}

TEST_F(HudTest, AMovableStickComesToTheFingerAndFollowsIt) {
    GameOptions::s_joystickStatic = false;
    start();
    const TouchJoystick* stick = nodes<TouchJoystick>().front();
    touchAt(0, {150, 200});
    touchAt(0, {151, 200});
    EXPECT_EQ(stick->getVelocity(), Vec2{});
    // The stick was set down at x 150. The finger is now 42 points away, 10 beyond the reach of
    // 32, so the centre is dragged along to 160.
    touchAt(0, {192, 200});
    EXPECT_NEAR(centreOf(stick).x, 160, 0.01f);
    driver->lift(0);
    EXPECT_FALSE(stick->isVisibleInTree());
}

TEST_F(HudTest, AButtonShowsThePictureOfItsStateAlsoAfterOneIsReplaced) {
    start();
    // The Ref keeps the old sprite alive once the skin drops it, so its parent can still be read.
    const Ref<Sprite> resting = picture("buttonB.png");
    auto* skin = static_cast<TouchButtonSkin*>(resting->getParent());
    const Ref<Sprite> replacement = Sprite::createWithFrame("buttonA.png");
    const Ref<Sprite> disabled = Sprite::createWithFrame("buttonC.png");
    skin->setDefaultSprite(replacement);
    skin->setDisabledSprite(disabled);
    EXPECT_EQ(resting->getParent(), nullptr);
    EXPECT_TRUE(replacement->isVisible());
    EXPECT_FALSE(disabled->isVisible());

    touchAt(0, centreOf(replacement));
    runSeconds(0.1f);
    EXPECT_FALSE(replacement->isVisible());
    // Finger 0 is still down: disabled takes precedence over pressed.
    skin->getButton()->status = false;
    runSeconds(0.1f);
    EXPECT_TRUE(disabled->isVisible());
}

TEST_F(HudTest, ACutSceneDrawsBarsAndLetsGoOfTheTouchControls) {
    start();
    touchAt(0, centreOf(nodes<TouchJoystick>().front()) + Vec2{20, 0});
    runFrames(2);
    const auto barHeight = [&] {
        // Looked up afresh on every call, because the bar changes height. The result is a share of
        // the visible height.
        const Quad& bar = nodes<DrawNode>(hud()).front()->getQuads().front();
        return (bar[3].position.y - bar[0].position.y) / stage().getVisibleSize().height;
    };

    GraphicsManager::getInstance()->setCutSceneMode(true);
    runSeconds(0.5f);
    EXPECT_NEAR(barHeight(), 0.075f, 0.003f);
    // Finger 0 still holds the stick to the right, yet no walking input may remain.
    EXPECT_EQ(inputState().getXJoystickInput(), 0);
    EXPECT_TRUE(picture("skip.png")->isVisibleInTree());
    keys({Key::Up});
    screenshot("cut-scene");

    GraphicsManager::getInstance()->setCutSceneMode(false);
    runSeconds(0.5f);
    // The bars went on growing during keys(), so half a second into closing they are still taller
    // than half a second into opening.
    EXPECT_NEAR(barHeight(), 0.1f, 0.004f);
}

TEST_F(HudTest, PanelAndPauseStayInStep) {
    start();
    click(picture("pause.png"));
    EXPECT_TRUE(paused());
    screenshot("pause");
    driver->enterBackground();
    driver->enterForeground();
    EXPECT_TRUE(paused());

    tap(Key::Pause);
    press(Key::Shoot);  // held from before the pause, it must not choose "resume"
    runFrames(1);
    keys({Key::Pause});
    EXPECT_TRUE(paused());
    EXPECT_TRUE(picture("pauseFrame.png")->isVisibleInTree());
    EXPECT_NEAR(centreOf(picture("pauseFrame.png")).y, 160, 0.01f);

    release(Key::Shoot);
    runFrames(1);
    keys({Key::Jump});
    EXPECT_FALSE(paused());
    // While the game over effect runs, Pause is ignored; resetting the effect gives the key back.
    hud()->startGameOverEffect({240, 160}, 480);
    tap(Key::Pause);
    EXPECT_FALSE(paused());
    hud()->resetGameOverEffect();
    tap(Key::Pause);
    EXPECT_TRUE(paused());
}

TEST_F(HudTest, LeavingMustBeConfirmedAndTheQuestionAnswered) {
    start();
    // The last Pause arrives while the question is open and must neither resume the game nor ask a
    // second time.
    keys({Key::Pause, Key::Right, Key::Jump, Key::Pause});
    EXPECT_TRUE(paused());
    ASSERT_EQ(nodes<ModalDialog>().size(), 1u);
    keys({Key::Action});
    EXPECT_TRUE(label("PAUSE"));

    keys({Key::Jump, Key::Right, Key::Jump});
    EXPECT_EQ(driver->sceneName(), "MainMenu");
}

TEST_F(HudTest, TheInventoryEquipsByTapAndByKeys) {
    const auto room = [](float x, const char* icon) {
        return TestObject{"Room", {x, 5}, {{"iconMapName", icon}}, {20, 10}, "Rooms"};
    };
    start({.objects = {room(10, "map0_room0.png"), room(30, "map0_room0.png")}});
    std::vector<Item*> guns;
    for (const char* name :
         {"MachineGunWeapon", "ShotgunWeapon", "BazookaWeapon", "GrenadeLauncherWeapon", "FlameThrowerWeapon"}) {
        guns.push_back(give(name));
    }
    Item* jetPack = give("JetPack");
    keys({Key::Pause});
    click(picture("i.png"));
    const auto toggles = nodes<ToggleMenuItem>();
    ASSERT_EQ(toggles.size(), 6u);
    click(toggles[1]);
    EXPECT_EQ(player()->inventory->currentWeapon, guns[1]);
    // One is the tapped weapon, the other the jet pack: choosing a weapon deselects the other
    // weapons but not the items.
    EXPECT_EQ(std::ranges::count(toggles, 1, &ToggleMenuItem::getSelectedIndex), 2);
    const auto icons = nodes<Sprite>(nodes<MinimapNode>().front());
    EXPECT_EQ(
        std::ranges::count_if(icons, [](Sprite* icon) { return icon->getOpacity() == 170 && !icon->isVisible(); }), 1);
    runSeconds(0.9f);
    screenshot("inventory");

    keys({Key::Right, Key::Down, Key::Down, Key::Down, Key::Jump});
    EXPECT_FALSE(jetPack->equipped);
    // One more Down from the jet pack comes round to the first weapon.
    keys({Key::Down, Key::Jump});
    EXPECT_EQ(player()->inventory->currentWeapon, guns[0]);

    keys({Key::Action, Key::Left, Key::Jump});  // closed, and opened again at once
    EXPECT_EQ(nodes<InventoryMenu>().size(), 1u);
    keys({Key::Pause});
    EXPECT_FALSE(paused());
    EXPECT_TRUE(nodes<InventoryMenu>().empty());
}

TEST_F(HudTest, KeysReachTheItemsWithoutAWeapon) {
    start();
    Item* jetPack = give("JetPack");
    keys({Key::Pause, Key::Left, Key::Jump, Key::Up, Key::Jump});
    EXPECT_FALSE(jetPack->equipped);
}

TEST_F(HudTest, TheResultsRevealStarsRecordAndButtonsInTurn) {
    start();
    LevelManager& levels = *LevelManager::getInstance();
    levels.levelTime = 42.5f;
    levels.setMissionStars(0, 0, 3);
    levels.setMissionBestTime(0, 0, 42.5f);
    hud()->showVictoryMenu();

    runSeconds(2.1f);
    int coins = 0;
    // Exactly one coin sound must fall into each wait, which ends at 2.35, 2.85, 3.35 and 4.1
    // seconds: three for the stars, then one for the record.
    for (const float wait : {0.25f, 0.5f, 0.5f, 0.75f}) {
        EXPECT_EQ(driver->timesPlayed("coin.mp3"), coins);
        runSeconds(wait);
        EXPECT_EQ(driver->timesPlayed("coin.mp3"), ++coins);
    }
    EXPECT_FALSE(picture("restart.png")->isVisibleInTree());
    runSeconds(1.0f);
    screenshot("results");
    click(picture("restart.png"));
    EXPECT_EQ(driver->sceneName(), "LoadingScene");
    EXPECT_FALSE(levels.campaign);
}
