/*
 * Plays short levels with doors and chests and checks what they do to the player, the picture, the
 * sounds and the saved game. Doors are driven by messages or by the action key, and a chest's box
 * freezes the game until it is closed. Where a state has to last, a test saves, continues with
 * startFile("") and looks its objects up again by name, as the old pointers belong to the ended
 * level.
 */
#include "core/Profile.h"
#include "player/Character.h"
#include "player/items/Item.h"
#include "tests/support/ScriptTest.h"
#include "views/world/DoorRenderer.h"
#include "world/Chest.h"
#include "world/doors/InternalDoor.h"
#include "world/doors/TeleporterDoor.h"

namespace {

class DoorsAndChestsTest : public ScriptTest {
protected:
    bool doorShows(const std::string& frame) {
        return find("door")->getComponent<Components::InternalDoorRenderer>()->sprite->getFrame() ==
               engine::frames::get(frame);
    }

    void startBesideChest() {
        start({.objects = {
                   {"Chest",
                    {3.5f, 1.5f},
                    {{"name", "chest"}, {"itemType", "ShotgunWeapon"}, {"itemName", "gift"}, {"message", "A gun!"}}}}});
        runSeconds(0.5f);
    }

    void startAtChest() {
        startBesideChest();
        tap(Key::Action);
        ASSERT_TRUE(objects().isGameFrozen());
    }
};

TEST_F(DoorsAndChestsTest, ASlidingDoorBarsTheWayUntilItIsToggled) {
    start({.objects = {{"InternalDoor", {6.5f, 2.5f}, {{"name", "door"}}, {1, 3}}}});
    auto* door = find<InternalDoor>("door");
    hold(Key::Right, 1.0f);
    EXPECT_LT(player()->getWorldPos().x, 6.0f);
    EXPECT_TRUE(door->obstructPathfinding());

    door->sendMessage(MESSAGE_TOGGLE);
    runFrames(2);
    EXPECT_TRUE(doorShows("wallDoor1.png"));
    // Turning the door on while it opens must neither restart nor reverse it. Opening takes 60
    // frames, so after 2 + 25 of them 1 - 27/60 = 0.55 is still closed.
    door->sendMessage(MESSAGE_TURN_ON);
    runFrames(25);
    EXPECT_TRUE(doorShows("wallDoor2.png"));
    EXPECT_NEAR(door->getClosedFraction(), 0.55f, 1e-4f);
    runFrames(29);
    EXPECT_TRUE(doorShows("wallDoor3.png"));
    EXPECT_FALSE(door->getMainBody()->IsEnabled());
    EXPECT_FALSE(door->obstructPathfinding());
    EXPECT_EQ(driver->timesPlayed("sounds/door.wav"), 1);
    hold(Key::Right, 1.0f);
    EXPECT_GT(player()->getWorldPos().x, 8.0f);

    // Toggles ten frames apart turn the door round before it arrives. From open, an odd number of
    // them ends in closed.
    for (int toggles = 0; toggles < 3; ++toggles) {
        door->sendMessage(MESSAGE_TOGGLE);
        runFrames(10);
    }
    runSeconds(1.0f);
    EXPECT_TRUE(doorShows("wallDoor0.png"));
    EXPECT_EQ(door->getClosedFraction(), 1.0f);
}

TEST_F(DoorsAndChestsTest, AHatchFillsItsRectangleInBodyAndPicture) {
    start({.objects = {{"InternalDoor", {10.5f, 4.5f}, {{"name", "door"}, {"angle", 90}}, {3, 1}}}});
    const b2Vec2 half = solidBox(find("door")->getMainBody())->GetExtents();
    EXPECT_NEAR(half.x, 1.5f, 0.02f);
    EXPECT_NEAR(half.y, 0.5f, 0.02f);
    const engine::Size picture =
        find("door")->getComponent<Components::InternalDoorRenderer>()->sprite->getBoundingBox().size;
    // Three metres by one, at 32 points a metre, make 96 by 32.
    EXPECT_NEAR(picture.width, 96.0f, 0.1f);
    EXPECT_NEAR(picture.height, 32.0f, 0.1f);
}

TEST_F(DoorsAndChestsTest, TheLeavesOfAnExitDoorReturnFromHalfWay) {
    start();
    GameObject* owner = spawn("HiddenDoor", {8, 2});
    auto* view =
        owner->addComponent<Components::ExitDoorRenderer>(owner, Profile::profileWithName("InternalDoor.plist"));
    owner->sendMessage(MESSAGE_TURN_ON);
    runSeconds(0.5f);
    EXPECT_NEAR(view->rightLeaf->getPosition().x - view->leftLeaf->getPosition().x, 8.0f, 0.5f);
    view->close();
    runSeconds(1.1f);
    EXPECT_NEAR(view->leftLeaf->getPosition().x, view->frame->getPosition().x, 1e-3f);
}

TEST_F(DoorsAndChestsTest, ALockedDoorTakesItsKeyAndTravelsOnceForEachPress) {
    start({.objects = {{"LockedDoor", {3.5f, 2}, {{"name", "near"}, {"keyName", "brassKey"}, {"linkedTo", "far"}}},
                       {"TeleporterDoor", {20, 2}, {{"name", "far"}}}}});
    runSeconds(0.5f);
    tap(Key::Action);
    EXPECT_LT(player()->getWorldPos().x, 5.0f);

    player()->equip(spawn<Item>("Key", {0, 0}, {{"name", "brassKey"}}), true, b2Vec2_zero);
    // Half a second keeps the key down for 30 frames. A second journey in that time would bring
    // the player back to 3.5, so he must still be at 20.
    hold(Key::Action, 0.5f);
    EXPECT_NEAR(player()->getWorldPos().x, 20.0f, 0.1f);
    EXPECT_EQ(find("brassKey"), nullptr);
    // Lets frames pass with the key up, so that the next hold counts as a new press.
    runFrames(2);
    hold(Key::Action, 0.5f);
    EXPECT_NEAR(player()->getWorldPos().x, 3.5f, 0.1f);

    lua("saveCurrentGame()");
    startFile("");
    EXPECT_FALSE(find<TeleporterDoor>("near")->locked);
}

TEST_F(DoorsAndChestsTest, ADoorHasOnePartner) {
    start();
    auto* a = spawn<TeleporterDoor>("TeleporterDoor", {10, 2});
    auto* b = spawn<TeleporterDoor>("TeleporterDoor", {15, 2});
    auto* c = spawn<TeleporterDoor>("TeleporterDoor", {20, 2});
    a->addLinkedObject(b);
    // The new link replaces the old one on both sides: a now leads to c, and b is left with no
    // partner and no link.
    c->addLinkedObject(a);
    EXPECT_EQ(a->connectedDoor, c);
    EXPECT_EQ(b->connectedDoor, nullptr);
    EXPECT_TRUE(b->linkedObjects.empty());
    // Removing a door must clear its partner's pointer, or a would lead to an object that is gone.
    objects().removeGameObject(c);
    EXPECT_EQ(a->connectedDoor, nullptr);
}

TEST_F(DoorsAndChestsTest, ADoorCanLeadToAPositionInAnotherLevel) {
    // The target level must exist before the door leads there, and under a name of its own, since
    // start() writes test.tmx.
    writeMap({.file = "other.tmx"});
    start({.objects = {
               {"ExitDoor", {3.5f, 2}, {{"levelConnectedName", "other.tmx"}, {"levelConnectedPosition", "23, 4"}}}}});
    runSeconds(0.5f);
    press(Key::Action);
    ASSERT_TRUE(runUntilNextLevel());
    startFile("");  // to where the arrival was saved, before he fell
    EXPECT_LT(b2Distance(player()->getWorldPos(), {23, 4}), 0.1f);
}

TEST_F(DoorsAndChestsTest, AChestGivesItsItemOnceEvenAcrossASave) {
    startAtChest();
    runSeconds(0.5f);
    EXPECT_EQ(dialog()->getLabel()->getString(), "A gun!");
    tap(Key::Shoot);
    runSeconds(1.5f);
    EXPECT_EQ(lua("saveCurrentGame() return hasItemWithName('gift'), isGameFrozen()"), "true false");

    startFile("");
    runSeconds(0.5f);
    tap(Key::Action);
    EXPECT_TRUE(find<Chest>("chest")->opened);
    EXPECT_EQ(dialog(), nullptr);
    // The count runs on across the reload, so a single sound means that the chest did not open
    // again.
    EXPECT_EQ(driver->timesPlayed("sounds/chest.wav"), 1);
}

TEST_F(DoorsAndChestsTest, OpeningAChestReadsNothingThatTheLevelCouldHaveReadAtItsStart) {
    startBesideChest();
    // Reads made up to here belong to the start of the level. Only those that follow, while the
    // chest is opened and its box closed, are judged.
    const std::size_t readAtStart = driver->getLateReads().size();
    tap(Key::Action);
    runSeconds(0.5f);
    tap(Key::Shoot);
    runSeconds(0.5f);
    ASSERT_EQ(lua("return hasItemWithName('gift')"), "true");
    EXPECT_THAT(std::vector(driver->getLateReads().begin() + readAtStart, driver->getLateReads().end()),
                testing::IsEmpty());
}

TEST_F(DoorsAndChestsTest, TheGameThawsWhenAScriptClosesTheChestsBox) {
    startAtChest();
    lua("closeDialogBox()");
    EXPECT_FALSE(objects().isGameFrozen());
}

TEST_F(DoorsAndChestsTest, TheGameThawsWhenTheChestIsGoneUnderItsBox) {
    startAtChest();
    // The box outlives its chest, so closing it must thaw the game without the chest's help.
    objects().removeGameObject(find("chest"));
    runSeconds(0.5f);
    tap(Key::Shoot);
    EXPECT_FALSE(objects().isGameFrozen());
}

}
