/*
 * Opens the scenes around the levels, such as the main menu, the credits and the level selection,
 * and checks where a choice leads and that it takes effect once. open() puts a scene on the stage
 * and lets time pass until it can be used; then the test taps or presses keys. The backdrop and
 * the paged grid are shown as single nodes instead.
 */
#include "GUI/ModalDialog/ModalDialog.h"
#include "GUI/menus/AnimatedBkg.h"
#include "GUI/menus/PagedMenuGrid.h"
#include "GUI/scenes/AboutMenu.h"
#include "GUI/scenes/LevelSelectionMenu.h"
#include "GUI/scenes/MainMenu.h"
#include "app/GameOptions.h"
#include "engine/audio/Audio.h"
#include "graphics/effects/DOFNode.h"
#include "level/LevelManager.h"
#include "tests/GUI/ScreenTest.h"

using namespace engine;

namespace {

constexpr const char* k_choiceSound = "sounds/UI/magic/magic.wav";

bool hasSave() {
    return LevelManager::getInstance()->gameSavedPreviously();
}

}

class MenuScenesTest : public ScreenTest {
protected:
    void open(Scene* scene, float seconds) {
        stage().replaceScene(scene);
        runSeconds(seconds);
    }
};

TEST_F(MenuScenesTest, TheSplashLeadsToTheMenuAndPlayToTheFirstLevel) {
    runSeconds(7.4f);
    EXPECT_EQ(driver->sceneName(), "SplashScreen");
    ASSERT_TRUE(reaches("MainMenu"));
    runSeconds(1.4f);
    EXPECT_EQ(driver->timesPlayed("sounds/Explosion4.wav"), 0);
    runSeconds(2.1f);
    EXPECT_EQ(driver->timesPlayed("sounds/Explosion4.wav"), 1);
    // About 3.5 seconds into the menu a tap is still too early, which is why other tests wait 5.2
    // before they choose.
    click(label("Play"));
    EXPECT_EQ(driver->timesPlayed(k_choiceSound), 0);

    // Both taps go to a remembered point. The second comes after the choice and must not choose
    // again.
    const Vec2 play = centreOf(label("Play"));
    driver->tapAt(play);
    driver->tapAt(play);
    ASSERT_TRUE(reaches("MainLayer"));
    EXPECT_EQ(driver->timesPlayed(k_choiceSound), 1);
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, "map0.tmx");
    EXPECT_TRUE(LevelManager::getInstance()->campaign);
}

TEST_F(MenuScenesTest, NewGameAsksOnceAndOnlyOkDeletesTheSave) {
    // Playing a level first leaves a save behind, and with a save the menu offers New Game and
    // Continue.
    start();
    open(MainMenu::scene(), 5.2f);
    screenshot("menu");
    const Vec2 newGame = centreOf(label("New Game"));
    driver->tapAt(newGame);
    driver->tapAt(newGame);
    click(label("Continue"));
    runSeconds(1.0f);
    ASSERT_EQ(nodes<ModalDialog>().size(), 1u);
    screenshot("question");

    // Cancel is tapped first, so OK comes too late for a dialog that is already closing, and the
    // save stays.
    driver->tapAt(centreOf(picture("cancel.png")));
    click(picture("ok.png"));
    EXPECT_TRUE(hasSave());
    EXPECT_TRUE(nodes<ModalDialog>().empty());

    keys({Key::Down, Key::Down, Key::Jump});
    runSeconds(1.0f);
    keys({Key::Right, Key::Jump});
    EXPECT_FALSE(hasSave());
    ASSERT_TRUE(reaches("MainLayer"));
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, "map0.tmx");
}

TEST_F(MenuScenesTest, ContinueWorksByKeyboardAfterAScriptDisabledInput) {
    start();
    inputState().setInputEnabled(false);
    open(MainMenu::scene(), 5.2f);
    tap(Key::Jump);
    ASSERT_TRUE(reaches("MainLayer"));
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, "test.tmx");
}

TEST_F(MenuScenesTest, TheSoundSwitchSilencesAndIsStored) {
    open(MainMenu::scene(), 5.2f);
    keys({Key::Left, Key::Up, Key::Jump});
    runSeconds(0.5f);
    EXPECT_FALSE(audio::isMusicPlaying());
    // Switched on in memory only, so that false after load() must have come from the stored
    // options.
    GameOptions::s_musicActive = GameOptions::s_soundActive = true;
    GameOptions::load();
    EXPECT_FALSE(GameOptions::s_musicActive || GameOptions::s_soundActive);

    click(picture("soundsOff.png"));
    EXPECT_TRUE(audio::isMusicPlaying());
}

TEST_F(MenuScenesTest, TheCreditsShootTheTitleRollAndLeaveOnce) {
    open(AboutMenu::scene(), 1.4f);
    EXPECT_EQ(nodes<DOFNode>().size(), 1u);
    runSeconds(2.0f);
    EXPECT_EQ(audio::getLoopingEffects().size(), 1u);
    screenshot("credits-shooting");
    runSeconds(3.7f);
    EXPECT_EQ(nodes<DOFNode>().size(), 11u);
    EXPECT_TRUE(audio::getLoopingEffects().empty());
    EXPECT_TRUE(label("BRASSQUALL"));
    runSeconds(4.0f);
    EXPECT_TRUE(label("- PUBLISHED BY -\n \nQuillhatch & Tollyfen"));
    screenshot("credits");

    // Some 83 seconds have then passed (1.4 + 2.0 + 3.7 + 4.0 + 71.8) and the credits still run.
    // They end within the next 1.3, and equal running and destination scenes show that no further
    // change is under way.
    runSeconds(71.8f);
    EXPECT_EQ(driver->sceneName(), "AboutMenu");
    runSeconds(1.3f);
    EXPECT_EQ(stage().getRunningScene(), stage().getDestinationScene());
    EXPECT_EQ(driver->sceneName(), "MainMenu");
}

TEST_F(MenuScenesTest, TheLevelSelectionStartsTheFirstLevelChosen) {
    writeMap({.file = "map17.tmx"});
    open(LevelSelectionMenu::scene(), 0.1f);
    screenshot("levels");
    // Level 18 is map17.tmx, since the files count from 0. The click on 02 follows after the
    // choice is made and must be ignored.
    driver->tapAt(centreOf(label("18")));
    click(label("02"));
    ASSERT_TRUE(reaches("MainLayer"));
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, "map17.tmx");
}

TEST_F(MenuScenesTest, TheAnimatedBackgroundScrollsAndComesRound) {
    Node* backdrop = AnimatedBkg::create(0, 10);
    backdrop->setPosition(stage().getVisibleCenter());
    show(backdrop);
    const Node* front = backdrop->getChildren()[1];
    const float start = front->getPosition().x;
    runSeconds(1.0f);
    EXPECT_NEAR(front->getPosition().x, start - 40, 0.01f);
    screenshot("backdrop");
    EXPECT_TRUE(runUntil([&] { return front->getPosition().x > 400; }, 1200));
}

TEST_F(MenuScenesTest, ThePagedGridTellsASwipeFromATap) {
    frames::addAtlas(gui::k_menuAtlas);
    std::vector<int> chosen;
    std::vector<MenuItem*> items;
    for (int i = 0; i < 6; ++i) items.push_back(gui::createButton("play", [&, i](Node*) { chosen.push_back(i); }));
    auto* grid = PagedMenuGrid::createWithArray(
        items, {2, 2, {240, 160}, {100, 60}},
        {Sprite::createWithFrame("dot.png"), Sprite::createWithFrame("empty.png"), {240, 70}});
    show(grid);
    // The cells lie around (240, 160), 100 by 60 points apart: columns at 190 and 290, rows at 190
    // and 130. This tap hits the lower right item, index 3.
    driver->tapAt({290, 130});

    // A swipe starts on an item but travels 90 points, so it chooses nothing. The second has no
    // further page to turn to, and the tap after it hits index 5, the second item of page two.
    for (int swipe = 0; swipe < 2; ++swipe) {
        for (const float x : {190, 186, 182, 100}) driver->touch(0, stage().pointToPixel({x, 190}));
        driver->lift(0);
        runSeconds(0.4f);
    }
    screenshot("pages");
    driver->tapAt({290, 190});
    EXPECT_EQ(chosen, (std::vector{3, 5}));
    EXPECT_TRUE(picture("dot.png")->isVisible());
}
