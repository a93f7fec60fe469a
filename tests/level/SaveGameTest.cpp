/*
 * Saves games, continues them and compares the result with what was there before, both in the
 * running level and in the XML files of the save slot. Some tests save by playing, through a door
 * or a checkpoint, others call LevelManager or a script function. The harder ones break a save off
 * at every step or damage its files before continuing, and expect a playable game each time.
 * Continuing is done by starting a level with an empty file name.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "level/LevelManager.h"
#include "level/save/SerializationManager.h"
#include "player/Character.h"
#include "player/vehicles/Vehicle.h"
#include "player/weapons/Weapon.h"
#include "tests/support/ScriptTest.h"
#include "world/Checkpoint.h"

namespace files = engine::files;
using testing::HasSubstr;

namespace {

class SaveGameTest : public ScriptTest {
protected:
    static std::string slot() { return files::getWritablePath() + "brassquallData/BrassquallSave0/"; }
    // A missing file reads as empty text, so a comparison fails with a message instead of the test
    // breaking off.
    static std::string saved(const std::string& file) { return files::read(slot() + file).value_or(""); }
    static void save() { LevelManager::getInstance()->saveGame(); }
    void continueGame() { startFile(""); }

    // Replaces the first match only. The assertion needs a function returning void and leaves just
    // this function, so the calling test goes on after a failure.
    static void edit(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = saved(file);
        ASSERT_THAT(text, HasSubstr(from));
        files::writeAtomically(slot() + file, text.replace(text.find(from), from.size(), to));
    }

    Weapon* giveGun(const std::string& name, int rounds) {
        auto* gun = objects().createObject<Weapon>("MachineGunWeapon", b2Vec2_zero);
        gun->name = name;
        player()->equip(gun, true, gun->offset);
        gun->ammo = rounds;
        return gun;
    }
};

TEST_F(SaveGameTest, LifeItemsAndFlagsTravelThroughADoor) {
    writeMap({.objects = {{"TeleporterDoor", {20, 2}, {{"name", "entry"}}}}, .file = "map1.tmx"});
    start({.objects = {{"ExitDoor", {3.5f, 2}, {{"levelConnectedName", "map1.tmx"}, {"doorConnectedName", "entry"}}}},
           .file = "map0.tmx"});
    runSeconds(0.5f);
    player()->life = 3;
    Weapon* inHand = giveGun("first", 7);
    giveGun("second", 2);
    // Taking the first gun in hand again leaves the second one carried but not equipped, which is
    // the difference the script asks about after the door.
    player()->equip(inHand, true, inHand->offset);
    // The value holds characters that have a meaning in XML, so it survives only if it is escaped
    // on writing.
    lua("setMeta('k', 'v <&>')");

    press(Key::Action);
    ASSERT_TRUE(runUntilNextLevel());
    EXPECT_NEAR(player()->getWorldPos().x, 20.0f, 0.01f);
    EXPECT_EQ(player()->life, 3);
    EXPECT_EQ(find<Weapon>("first")->ammo, 7);
    EXPECT_EQ(lua("return getMeta('k'), hasItemEquippedWithName('first'), hasItemWithName('second'), "
                  "hasItemEquippedWithName('second')"),
              "v <&> true true false");
    EXPECT_THAT(files::list(slot()),
                testing::ElementsAre("currentLevel.xml", "game.xml", "map0.tmx.xml", "map1.tmx.xml", "saveTime.xml"));
    EXPECT_EQ(SerializationManager::getInstance()->loadCurrentLevelName("BrassquallSave0"), "map1.tmx");
    EXPECT_GT(SerializationManager::getInstance()->loadSaveTime("BrassquallSave0"), 0);
}

// The coin is collected before the checkpoint saves, so after continuing it must be missing
// without its onDestroyed having run: a fresh script state still has no "collected". The flag
// comes back activated, and its sound must not play a second time, hence the count of 1 over both
// runs.
TEST_F(SaveGameTest, WhatWasCollectedBeforeACheckpointStaysGoneWithoutAWord) {
    writeAsset("myScripts/coin.lua", "function onDestroyed() _G.collected = true end");
    start({.objects = {{"Coin", {5.5f, 2.5f}, {{"name", "coin1"}, {"serializable", true}, {"script", "coin"}}},
                       {"Checkpoint", {12.5f, 2}, {{"name", "flag"}}, {1, 2}}},
           .file = "map0.tmx"});
    // Starting the level has already written this file. The id is spelled out so that a change in
    // how ids are made fails here.
    EXPECT_THAT(saved("map0.tmx.xml"), HasSubstr("<attrib_id>4131870480</attrib_id>"));
    movePlayer({5.5f, 2.5f});
    runSeconds(1.0f);
    EXPECT_EQ(lua("return collected"), "true");
    hold(Key::Right, 2.0f);

    continueGame();
    runSeconds(0.5f);
    EXPECT_EQ(find("coin1"), nullptr);
    EXPECT_EQ(lua("return collected"), "nil");
    EXPECT_TRUE(find<Checkpoint>("flag")->activated);
    EXPECT_NEAR(player()->getWorldPos().x, 12.5f, 2.0f);
    EXPECT_EQ(driver->timesPlayed("sounds/UI/powerup/powerup.wav"), 1);
}

TEST_F(SaveGameTest, ADriverAndWhatAScriptAttachedAreSavedWhereTheyAre) {
    start({.objects = {{"Car", {8, 2}, {{"name", "car"}}}, {"Guard", {30, 1.5f}, {{"name", "rider"}}}}});
    find<Vehicle>("car")->setDriver(player());
    lua("getObjectFromName('rider'):attachTo(getEnemyTargetId(), 0, 2)");
    hold(Key::Right, 2.0f);
    const float x = find("car")->getWorldPos().x;
    // The car began at x = 8, so this makes sure that the saved place differs from the one in the
    // map.
    ASSERT_GT(x, 10.0f);
    save();

    continueGame();
    EXPECT_TRUE(player()->isActive());
    EXPECT_NEAR(player()->getWorldPos().x, x, 0.5f);
    EXPECT_NEAR(find("rider")->getWorldPos().x, x, 1.0f);
}

TEST_F(SaveGameTest, ADeadPlayerIsNotSaved) {
    start();
    const std::string before = saved("game.xml");
    runSeconds(2.0f);
    player()->kill(nullptr);
    lua("saveCurrentGame()");
    EXPECT_EQ(saved("game.xml"), before);
}

// Taking the key changes two things, the level and the script's value, and a save must store both
// or neither. Each round refuses one file change further on than the last, until a save finishes
// before the refusal is reached. What counts is whether saveGame reported success: then both are
// new, otherwise both are as they were at the start.
TEST_F(SaveGameTest, AKeyIsInTheLevelOrInThePocketAtWhateverStepASaveBreaksOff) {
    const TestMap map{.objects = {{"Guard", {20, 1.5f}, {{"name", "key"}}}}};
    for (const bool processDies : {false, true}) {
        bool interrupted = true;
        for (int step = 0; interrupted; ++step) {
            LevelManager::getInstance()->removeGame();
            start(map);
            objects().removeGameObject(find("key"));
            lua("setMeta('pocket', 'key')");

            int left = step;
            const bool succeeded = [&] {
                // With step = 1 the first change passes and the second is refused. If the process
                // dies, left has reached 0 and stays below the limit, so all later changes are
                // refused too; otherwise they pass again. The gate ends with the lambda, before
                // the game is continued.
                const files::ChangeGate gate([&](auto&) { return processDies ? left-- > 0 : left-- != 0; });
                return SerializationManager::getInstance()->saveGame("BrassquallSave0", map.file);
            }();
            // Below zero, left shows that the refused change was asked for. At zero or above, the
            // save needed no more changes than were allowed, and the loop has covered them all.
            interrupted = left < 0;
            engine::takeLoggedErrors();

            continueGame();
            runFrames(2);
            EXPECT_EQ(lua("return getObjectFromName('key') == nil, getMeta('pocket') == 'key'"),
                      succeeded ? "true true" : "false false")
                << "step " << step;
        }
    }
}

TEST_F(SaveGameTest, ValuesThatCannotBeRightAreCutOrSkipped) {
    start({.objects = {{"Guard", {20, 1.5f}, {{"name", "guard"}}}}});
    giveGun("impostor", 1);
    giveGun("gun", 7);
    player()->life = 3;
    save();
    // Life and ammo beyond their limits are cut to maxLife and magazineCapacity. The last edit
    // hits the first weapon in the file, the impostor, which must be skipped, as creating it would
    // put a second player into the level. The level file with a foreign root is logged and
    // ignored, so the guard comes from the map.
    edit("game.xml", "<life>3.0", "<life>9999.0");
    edit("game.xml", "<ammo>7<", "<ammo>9999<");
    edit("game.xml", "<itemType>MachineGunWeapon<", "<itemType>Player<");
    files::writeAtomically(slot() + "test.tmx.xml", "<other/>");

    continueGame();
    runFrames(2);
    EXPECT_THAT(engine::takeLoggedErrors(),
                testing::ElementsAre(HasSubstr("test.tmx.xml"), HasSubstr("Player is no item")));
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(all<Character>().size(), 1u);
    EXPECT_EQ(player()->life, player()->maxLife);
    EXPECT_EQ(find<Weapon>("gun")->ammo, find<Weapon>("gun")->magazineCapacity);
    EXPECT_NE(find("guard"), nullptr);
}

TEST_F(SaveGameTest, ACutOrMutatedSaveStillGivesAGame) {
    start({.objects = {{"Crate", {8, 1.5f}}, {"Chest", {12, 1.5f}}}});
    giveGun("gun", 7);
    save();
    const std::map<std::string, std::string> good = {{"game.xml", saved("game.xml")},
                                                     {"test.tmx.xml", saved("test.tmx.xml")}};

    // A fixed seed with bare % gives the same damage everywhere, because the standard fixes this
    // generator's output but not that of the distributions.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        // Each pair is copied, so damage never adds up over the rounds. Every fourth round cuts
        // the text to between 1 byte and its full size; in all rounds about one digit in twelve
        // turns into another digit, a sign, a point or a letter.
        for (auto [file, text] : good) {
            if (round % 4 == 0) text.resize(1 + random() % text.size());
            for (char& letter : text) {
                if (std::isdigit(letter) && random() % 12 == 0) letter = "0199-e.x"[random() % 8];
            }
            files::writeAtomically(slot() + file, text);
        }
        continueGame();
        runFrames(3);
        engine::takeLoggedErrors();
        EXPECT_EQ(driver->sceneName(), "MainLayer");
    }
}

}
