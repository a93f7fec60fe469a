/*
 * Runs Lua code inside a started level and checks what it does to objects, camera, dialogs, scenes
 * and saved values. Tests usually write a script asset, start a level whose guard carries it, send
 * further code through lua() and step frames, because movements, signals and waiting scripts
 * advance with the frames. lua() gives back the returned values as text, or the error message, so
 * both are compared as strings. Signals are counted by name in the Lua table `heard`, which a test
 * may replace with an empty one to count afresh.
 */
#include <gmock/gmock.h>

#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/InputManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "level/MainLayerCamera.h"
#include "player/Character.h"
#include "player/weapons/Weapon.h"
#include "tests/support/ScriptTest.h"

using testing::HasSubstr;

namespace {

class ScriptingTest : public ScriptTest {
protected:
    /// A guard, also the Lua global `guard`, stands out of the player's reach at (12.5, 1.5).
    void startWithGuard(const std::string& script = "", float x = 12.5f) {
        // The asset has to be written before the level starts, since the guard's properties name
        // it as his script.
        writeAsset("myScripts/test.lua", script);
        start({.objects = {{"Guard", {x, 1.5f}, {{"name", "Guard"}, {"script", "test"}}}}});
        lua("guard = getObjectFromName('Guard')");
        recordSignals();
    }

    // Looks the guard up anew at each call, so the result is null once he is gone and no stale
    // pointer is kept.
    GameObject* guard() { return find("Guard"); }
    // The signal's name ends in the object's id, so it must be fetched while the guard still
    // exists.
    std::string movementFinished() { return "movementFinished" + std::to_string(guard()->id); }

    void expectGuardAt(float x, float y, float tolerance = 1e-3f) {
        EXPECT_NEAR(guard()->getWorldPos().x, x, tolerance);
        EXPECT_NEAR(guard()->getWorldPos().y, y, tolerance);
    }

    void removeGuard() { objects().removeGameObject(guard()); }
};

TEST_F(ScriptingTest, AMoveResumesItsScriptOnceAtItsEndFrozenOrNot) {
    startWithGuard();
    // This id lies above the signed 32-bit range, so Lua sees 4131870480 - 4294967296 =
    // -163096816. Both spellings must lead to the same object.
    guard()->id = 4131870480u;
    EXPECT_EQ(lua("return guard:getID(), GameObjectBridge:new(4131870480):getName(), "
                  "GameObjectBridge:new(-163096816):getName()"),
              "-163096816 Guard Guard");
    for (const bool frozen : {false, true}) {
        objects().setGameFrozen(frozen);
        // Two seconds are 120 frames. After 60 the guard is halfway between (1, 1) and (5, 3), at
        // (3, 2); after 119 the script still waits, and frame 120 resumes it. Clearing `arrived`
        // first keeps the second pass from reading the value of the first.
        lua("arrived = nil guard:setPos(1, 1) guard:moveTo(5, 3, 2) "
            "runProcess(function() arrived = waitSignal(signalOf('movementFinished', guard)) end)");
        runFrames(60);
        expectGuardAt(3, 2);
        runFrames(59);
        EXPECT_EQ(lua("return arrived"), "nil");
        runFrames(1);
        expectGuardAt(5, 3);
        EXPECT_EQ(lua("return arrived"), "true");
    }
    // The extra frames give a repeated signal time to show up. The two passes may add up to two
    // signals and no more, under the unsigned form of the id.
    runFrames(10);
    EXPECT_EQ(timesHeard("movementFinished4131870480"), 2);
}

TEST_F(ScriptingTest, ThrowsArcAndStopSparesARotation) {
    startWithGuard();
    // Halfway through the two seconds x is (10 + 14) / 2 = 12, and the arc peaks 5 above its ends,
    // the distance fallen in one second at an acceleration of 10.
    lua("guard:setPos(10, 2) guard:throwTo(14, 2, 2)");
    runFrames(60);
    expectGuardAt(12, 7, 0.1f);
    runFrames(61);
    expectGuardAt(14, 2);

    // A throw that takes no time must still land exactly on its target, within a single frame.
    lua("guard:throwTo(8, 3, 0)");
    runFrames(1);
    expectGuardAt(8, 3);

    // The move is stopped before it gets anywhere, while the rotation begun beside it runs on to
    // its full angle. Four movements were started in this test, but only three signals may be
    // heard.
    lua("guard:moveTo(0, 0, 1) guard:rotateTo(1, 1) guard:stop()");
    runFrames(61);
    expectGuardAt(8, 3);
    EXPECT_FLOAT_EQ(guard()->getWorldAngle(), 1.0f);
    EXPECT_EQ(timesHeard(movementFinished()), 3);
}

TEST_F(ScriptingTest, MovementsSurviveWhatTheirScriptsDo) {
    startWithGuard();
    // A move of zero seconds still takes a frame, so the loop makes one lap per frame instead of
    // spinning within one. Its condition ends it once the guard is gone, because getID then gives
    // nothing true.
    lua("laps = 0 runProcess(function() while guard:getID() do move(guard, 9, 2, 0) laps = laps + 1 end end)");
    runFrames(5);
    EXPECT_EQ(lua("return laps"), "5");

    lua("guard:moveTo(1, 1, 1) guard:throwTo(1, 1, 1) guard:rotateTo(1, 1) heard = {}");
    // The name is taken before the removal, as movementFinished() reads the id through the guard.
    const std::string signal = movementFinished();
    removeGuard();
    runSeconds(1.5f);
    EXPECT_EQ(timesHeard(signal), 0);
}

TEST_F(ScriptingTest, AHandleKeepsItsFieldsAndDiesWithItsObject) {
    startWithGuard();
    // The field is set on one handle and read through another lookup, after a garbage collection.
    // It survives only if lookups keep giving the same Lua object while the guard lives.
    EXPECT_EQ(lua("guard.count = 3 made = GameObjectBridge:new(guard:getID()) collectgarbage() "
                  "return getObjectFromName('Guard') == guard, getFirstObjectFromNameContaining('uar').count"),
              "true 3");
    removeGuard();
    // The new guard has the old one's name and place but is another object, so he must get a
    // handle of his own without the old field.
    spawn("Guard", {12.5f, 1.5f}, {{"name", "Guard"}});
    EXPECT_EQ(lua("return getObjectFromName('Guard') == guard, getObjectFromName('Guard').count"), "false nil");
    // Calls every method whose name does not start with two underscores on three handles without
    // an object: one fetched by name, one built from an id, and one whose id belongs to nobody.
    // Each must return nil or false; otherwise the method's name is returned, so that a failure
    // says which one it was.
    EXPECT_EQ(lua("for _, dead in ipairs{guard, made, GameObjectBridge:new(7777)} do "
                  "for name, method in pairs(GameObjectBridge.metatable) do "
                  "if name:sub(1, 2) ~= '__' and method(dead, 1, 1, 1) then return name end end end"),
              "");
}

TEST_F(ScriptingTest, BadArgumentsRaiseErrorsOrDoNothing) {
    startWithGuard();
    // Each snippet runs in its own lua() call, because an error ends the chunk. 0/0 is not a
    // number and compares false with any bound, so a range check has to be written in a way that
    // rejects it.
    const std::pair<const char*, const char*> errors[] = {
        {"emotions.love = 3", "Attempt to modify read-only table"},
        {"guard.getPos(5)", "GameObjectBridge expected, got number"},
        {"guard:setEnable(1)", "boolean expected"},
        {"guard:setPos(0/0, 1)", "out of range"},
        {"guard:say()", "string expected"},
        {"setMeta('k', nil)", "string expected"},
    };
    for (const auto& [code, error] : errors) EXPECT_THAT(lua(code), HasSubstr(error));

    // These calls have arguments of the right type but nothing sensible to act on, and must be
    // ignored. Three expressions are returned but two words expected: Lua pads a call in the
    // middle of a list to nil, while a last call without results adds nothing.
    EXPECT_EQ(lua("equipItemWithID(guard:getID()) equipItemWithID(7777) runCinematic(emotions.love) "
                  "setCameraType(emotions.love) guard:showEmoticon(nil) guard:attachTo(guard:getID(), 1, 1) "
                  "return getMeta('unset') == '', getObjectFromName('nobody'), getFirstObjectFromNameContaining('')"),
              "true nil");
    // A scene change or an attachment might only show in a later frame, so two are run before the
    // checks.
    runFrames(2);
    EXPECT_EQ(driver->sceneName(), "MainLayer");
    EXPECT_EQ(guard()->parent, nullptr);

    // Without a player the setters must do nothing and the getters must fall back to 0, 0 and
    // false.
    objects().removeGameObject(player());
    EXPECT_EQ(lua("setPlayerOxygen(1) ejectPlayer() showPlayerWeapon(true) equipItemWithName('a', true) "
                  "return getPlayerOxygen(), getPlayerId(), hasItemWithName('a')"),
              "0 0 false");
}

TEST_F(ScriptingTest, GlobalsReachTheGame) {
    start({.objects = {{"ShotgunWeapon", {12, 2}, {{"name", "gun"}}}}});
    // Equipping with false puts the gun away but leaves it in the player's possession, hence "true
    // false".
    EXPECT_EQ(lua("equipItemWithID(getObjectFromName('gun'):getID()) name = 'gun' "
                  "equipItemWithName(name, false) return hasItemWithName(name), hasItemEquippedWithName(name)"),
              "true false");
    EXPECT_EQ(lua("equipItemWithName(name, true) showPlayerWeapon(false) setPlayerOxygen(0.5) "
                  "return hasItemEquippedWithName(name), getPlayerOxygen()"),
              "true 0.5");

    // After 30 of the 60 frames the target is halfway, at (10 + 20) / 2 = 15. The pan locks the
    // camera, which would otherwise follow the player.
    lua("moveCameraFromTo(10, 5, 20, 5, 1)");
    runFrames(30);
    const MainLayerCamera* camera = GraphicsManager::getInstance()->getCamera();
    EXPECT_EQ(camera->cameraType, MainLayerCamera::locked);
    EXPECT_NEAR(camera->fixedTargetPosition.x, 15.0f, 1e-3f);

    // An empty result means that no call raised an error, as lua() would have returned its
    // message. The change to the menu comes last, while the effects are still under way, so they
    // also have to survive the end of their level.
    EXPECT_EQ(
        lua("spellEffect(5, 2) confettiEffect() jetEffect() createSmoke(6, 2) createDust(7, 2, 1, false) "
            "createExplosionOnScreen() createBigExplosion(8, 2) setWind(1, 0) shakeScreen(1) activeFadeInEffect(1) "
            "fadeInBackgroundMusic('bossTheme.mp3', true) playSound('sounds/door.wav', true) goToMainMenu()"),
        "");
    runSeconds(1.5f);
    EXPECT_EQ(driver->sceneName(), "MainMenu");
    EXPECT_THAT(engine::audio::getLoopingEffects(), testing::IsEmpty());
}

TEST_F(ScriptingTest, AScriptStartsMusicOnlyWhileMusicIsOn) {
    startWithGuard();
    // Off comes first: after the pass with music on, the track would already be current and the
    // check for silence would fail.
    for (const bool on : {false, true}) {
        GameOptions::s_musicActive = on;
        lua("fadeInBackgroundMusic('bossTheme.mp3', true)");
        runSeconds(2.0f);
        EXPECT_EQ(FadeMusicManager::getInstance()->getCurrentTrack() == "bossTheme.mp3", on);
    }
}

TEST_F(ScriptingTest, FlippingMirrorsWhatIsAttachedOnce) {
    startWithGuard();
    const GameObject* child = spawn("Sensei", {0, 0}, {{"name", "child"}});
    // The child hangs one unit to the right of the guard at 12.5, so the flip moves it to 11.5.
    // Setting the same flip again must not mirror it back to 13.5.
    lua("getObjectFromName('child'):attachTo(guard:getID(), 1, 0) guard:setFlipped(true) guard:setFlipped(true)");
    runFrames(2);
    EXPECT_TRUE(child->flipped);
    EXPECT_FLOAT_EQ(child->getWorldPos().x, 11.5f);
}

TEST_F(ScriptingTest, AContactScriptMayChangeBodiesAndHearsOneVisit) {
    // The guard stands in the player's way and changes bodies from within a contact. Disabling his
    // physics ends that contact, so onPlayerLeave follows; `leftAfterwards` is true only if it ran
    // after onPlayerEnter had finished. The wait in onDestroyed shows that a script may go on
    // after its object is destroyed.
    startWithGuard(
        "function onPlayerEnter() _G.visits = (visits or 0) + 1 createObject('Crate'):setPos(20, 2) "
        "self:enablePhysics(false) _G.finished = true end "
        "function onPlayerLeave() _G.leftAfterwards = finished self:destroyObject() end "
        "function onDestroyed() waitSeconds(0.1) _G.outlived = true end",
        7.5f);
    hold(Key::Right, 1.5f);
    EXPECT_EQ(lua("return visits, leftAfterwards, outlived"), "1 true true");
    EXPECT_EQ(guard(), nullptr);
}

TEST_F(ScriptingTest, WhatAScriptMakesByNameAndTheEffectsItShowsAreReadWithTheLevel) {
    // Nothing here triggers onAction: being named in the script's text must be enough for things
    // to be read with the level. The spaces and double quotes are variations that the search for
    // names has to cope with.
    startWithGuard("function onAction() createObject( \"SimplePatroller\" ) confettiEffect() jetEffect () end");
    // Reads made up to now belong to the start. Only those beyond this count are examined, and
    // there must be none.
    const std::size_t readAtStart = driver->getLateReads().size();
    lua("createObject('SimplePatroller'):setPos(20, 2) confettiEffect() jetEffect()");
    runFrames(2);
    EXPECT_THAT(std::vector(driver->getLateReads().begin() + readAtStart, driver->getLateReads().end()),
                testing::IsEmpty());
}

TEST_F(ScriptingTest, AScriptStartsWhenItsObjectIsEnabled) {
    writeAsset("myScripts/test.lua", "function onStart() _G.starts = (starts or 0) + 1 end");
    start({.objects = {{"Guard", {9, 1.5f}, {{"name", "Guard"}, {"script", "test"}, {"enabled", false}}}}});
    runFrames(5);
    // Enabling does not run onStart on the spot, so the same chunk still sees nil. The frames that
    // follow must run it, and only once.
    EXPECT_EQ(lua("getObjectFromName('Guard'):setEnable(true) return starts"), "nil");
    runFrames(5);
    EXPECT_EQ(lua("return starts"), "1");
}

TEST_F(ScriptingTest, ABrokenScriptIsLoggedWithItsLineAndPlayGoesOn) {
    start();
    const std::pair<const char*, const char*> cases[] = {
        {"function onStart(\n\n", "broken0.lua:3:"},
        {"\nfunction onUpdate() missing() end", "broken1.lua:2:"},
        {"function onStart()\ncutscene(function()\nwaitSeconds(0)\nmissing() end) end", "broken2.lua:4:"},
        {"function onStart() while true do end end", "broken3.lua:1:"},
    };
    for (int index = 0; const auto& [script, place] : cases) {
        const std::string name = "broken" + std::to_string(index++);
        writeAsset("myScripts/" + name + ".lua", script);
        GameObject* object = spawn("Guard", {12.5f, 1.5f}, {{"script", name}});
        runFrames(5);
        objects().removeGameObject(object);
        expectError(place);
        // A cutscene freezes the game, so one that fails halfway must release it.
        EXPECT_FALSE(objects().isGameFrozen());
    }
}

TEST_F(ScriptingTest, TheShootButtonTurnsOnePageAndFiresNothing) {
    startWithGuard();
    auto* gun = spawn<Weapon>("ShotgunWeapon", {0, 0});
    player()->equip(gun, true, gun->offset);
    const int rounds = gun->ammo;
    runSeconds(1.0f);

    lua("guard:say('Hello', 'The second page takes a while to type, quite a while.')");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getPosition(), (engine::Vec2{0, 230}));
    EXPECT_EQ(dialog()->getDialogNode()->getBoundingBox(), (engine::Rect{{0, 45}, {480, 90}}));
    // Typing starts with the speaker's name, so the first letters are those of "Guard: " and not
    // of the text.
    EXPECT_EQ(dialog()->getLabel()->getString(), "Gu");
    runSeconds(0.5f);
    EXPECT_NEAR(dialog()->getDialogNode()->getPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(dialog()->getLabel()->getString(), "Guard: Hello");

    // The button stays down for half a second, yet only one page may turn. The second page is long
    // so that it is still typing at this point, and the unchanged ammo shows that the press did
    // not reach the gun.
    hold(Key::Shoot, 0.5f);
    EXPECT_EQ(dialog()->currentTextPage(), 2);
    EXPECT_TRUE(dialog()->getLabel()->isTyping());
    EXPECT_EQ(gun->ammo, rounds);

    // Five taps are more than it takes to finish and close the last page. The surplus ones meet a
    // box that is already sliding away and must not make it signal again.
    for (int taps = 0; taps < 5; ++taps) driver->tapAt({240, 300});
    EXPECT_EQ(timesHeard("dialogBoxClosed"), 1);
    runSeconds(0.4f);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ScriptingTest, ASpeakerMayDieUnderHisBoxButAClosedBoxSendsNoSignal) {
    startWithGuard();
    lua("guard:say('One') guard:say('Two') closeDialogBox()");
    removeGuard();
    runSeconds(1.0f);
    // closeDialogBox ends a box in silence. A box is still open after its speaker is gone, and it
    // signals once when the button closes it.
    EXPECT_EQ(timesHeard("dialogBoxClosed"), 0);
    tap(Key::Shoot);
    EXPECT_EQ(timesHeard("dialogBoxClosed"), 1);
}

// A conversation's speaker may have been killed before it starts: the player's own fire reaches everyone.
TEST_F(ScriptingTest, ASpeakerWhoIsGoneIsLeftOutOfAConversation) {
    startWithGuard();
    removeGuard();
    runFrames(2);
    // `gone` is nil, because the lookup fails, while `guard` is a handle to a removed object; both
    // forms have to be accepted. Reaching the return shows that talk did not wait for a box that
    // never opens.
    EXPECT_EQ(lua("local gone = getObjectFromName('Guard') face(gone, guard) face(guard, gone) talk(gone, 'Hello') "
                  "return 'spoken'"),
              "spoken");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ScriptingTest, ASkippedCutsceneEndsAsIfItHadBeenWatched) {
    // Together the steps would take far more than the half second left after the skip. Skipping
    // must therefore finish them rather than drop them: the guard stands at the move's target, the
    // value is set, and the camera follows the player again.
    startWithGuard(
        "function onStart() cutscene(function() talk(self, 'One') talk(self, 'Two') move(self, 20, 3, 5) "
        "panCamera(0, 0, 9, 9, 5) cinematic(cinematicType.ufo) setMeta('seen', 'yes') end) end");
    runSeconds(0.5f);
    EXPECT_TRUE(objects().isGameFrozen());
    tap(Key::Shoot);
    tap(Key::Action);  // while the first box still slides away
    runSeconds(0.5f);

    EXPECT_EQ(lua("return getMeta('seen'), isThereAnyOpenDialog(), isGameFrozen()"), "yes false false");
    expectGuardAt(20, 3);
    EXPECT_FALSE(ScriptManager::getInstance()->getCutsceneMode());
    EXPECT_EQ(GraphicsManager::getInstance()->getCamera()->cameraType, MainLayerCamera::smoothForward);
}

TEST_F(ScriptingTest, EachCinematicHoldsTheGameForItsTimeAndSignalsOnce) {
    // The numbers are whole seconds of 60 frames. The loop stops two frames short of the end,
    // where no signal may have come, and five more frames pass it: for 9 seconds, 538 and then 543
    // frames.
    const std::pair<std::string, int> seconds[] = {
        {"telepor", 14}, {"secretLab", 9}, {"helicopter", 21}, {"rocket", 12}, {"ufo", 20}};
    std::string script = "function onAction()";
    // Naming every cinematic in the guard's script has their files read with the level, so that
    // only music may be read later.
    for (const auto& [name, duration] : seconds) script += " runCinematic(cinematicType." + name + ")";
    startWithGuard(script + " end");
    lua("guard:say('One', 'Two')");
    const std::size_t readAtStart = driver->getLateReads().size();
    for (const auto& [name, duration] : seconds) {
        lua("heard = {} runCinematic(cinematicType." + name + ")");
        const float gameTime = objects().gameTime;
        for (int second = 0; second < duration; ++second) {
            runFrames(second == 0 ? 58 : 60);
            // Adding 100 gives all numbers three digits, so the pictures sort in order of time.
            screenshot(name + std::to_string(100 + second));
        }
        EXPECT_EQ(objects().gameTime, gameTime) << name;
        EXPECT_EQ(timesHeard("cinematicEnded"), 0) << name;
        runFrames(5);
        EXPECT_EQ(timesHeard("cinematicEnded"), 1) << name;
        EXPECT_EQ(driver->sceneName(), "MainLayer");
    }
    // The dialog opened before the first cinematic must still be on its first page after the last
    // one.
    EXPECT_EQ(dialog()->currentTextPage(), 1);
    EXPECT_THAT(std::vector(driver->getLateReads().begin() + readAtStart, driver->getLateReads().end()),
                testing::Each(testing::EndsWith(".mp3")));
}

TEST_F(ScriptingTest, ACinematicChosenByItsObjectsNameIsReadWithTheLevel) {
    // The script's text does not contain the cinematic's name, as it is looked up at run time.
    // Only the object's own name can tell the loader which one to read, and the music is then the
    // single late read.
    writeAsset("myScripts/test.lua", "function onAction() runCinematic(cinematicType[self:getName()]) end");
    start({.objects = {{"Guard", {12.5f, 1.5f}, {{"name", "secretLab"}, {"script", "test"}}}}});
    const std::size_t readAtStart = driver->getLateReads().size();
    lua("runCinematic(cinematicType.secretLab)");
    runSeconds(10.0f);
    EXPECT_EQ(driver->sceneName(), "MainLayer");
    EXPECT_THAT(std::vector(driver->getLateReads().begin() + readAtStart, driver->getLateReads().end()),
                testing::ElementsAre(testing::EndsWith("cutscenes/secretLab.mp3")));
}

TEST_F(ScriptingTest, AScriptMayLeaveTheLevelStraightAfterACinematic) {
    writeMap({.file = "next.tmx"});
    start();
    lua("runProcess(function() cinematic(cinematicType.secretLab) setMeta('k', 'v') saveCurrentGame() "
        "loadMap('next.tmx', '') end)");
    // The cinematic lasts 9 seconds, so it is still running here; the save and the change of level
    // follow straight after it.
    runSeconds(8.0f);
    ASSERT_TRUE(runUntilNextLevel());
    EXPECT_EQ(lua("return getMeta('k')"), "v");

    lua("runProcess(function() cinematic(cinematicType.secretLab) goToAboutMenu() end)");
    runSeconds(10.5f);
    EXPECT_EQ(driver->sceneName(), "AboutMenu");
    // findInstance gives null when there is no manager, which shows that leaving the level ended
    // it.
    EXPECT_EQ(GameObjectManager::findInstance(), nullptr);
}

TEST_F(ScriptingTest, AHeldButtonIsOneUse) {
    writeAsset("myScripts/test.lua", "function onUse() _G.uses = (uses or 0) + 1 end");
    start({.objects = {{"Button", {3.5f, 1.5f}, {{"script", "test"}}}}});
    // The pause before each press lets go of the button. Half a second of holding spans 30 frames,
    // but two presses must count as two uses.
    for (int presses = 0; presses < 2; ++presses) {
        runSeconds(0.3f);
        hold(Key::Action, 0.5f);
    }
    EXPECT_EQ(lua("return uses"), "2");
}

TEST_F(ScriptingTest, QuittingDuringACinematicBringsNoManagerBack) {
    start();
    lua("runCinematic(cinematicType.rocket)");
    runFrames(10);
    // The scenes are torn down with a cinematic in progress. Nothing that runs during the teardown
    // may create a manager again.
    engine::stage().removeAllScenes();
    EXPECT_EQ(ScriptManager::findInstance(), nullptr);
    EXPECT_EQ(GameObjectManager::findInstance(), nullptr);
}

}
