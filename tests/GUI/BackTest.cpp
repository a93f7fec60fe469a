/*
 * Opens a panel, taps one key that goes back, waits, and checks where the game ended up. Each row
 * of k_panels pairs the fixture method that opens a panel with the one that judges the result, and
 * the suite runs each row with each key. Backspace is handed to Devices as a ready-made event, the
 * controller's button travels through a virtual joystick and SDL's event queue, and the action key
 * goes through the test driver.
 */
#include <SDL.h>

#include "GUI/ModalDialog/ModalDialog.h"
#include "GUI/menus/InventoryMenu.h"
#include "GUI/scenes/AboutMenu.h"
#include "GUI/scenes/LevelSelectionMenu.h"
#include "GUI/scenes/MainMenu.h"
#include "engine/platform/Devices.h"
#include "level/LevelManager.h"
#include "tests/GUI/ScreenTest.h"

using namespace engine;

namespace {

enum class Way { Backspace, ControllerBack, ActionKey };

const std::map<Way, std::string> k_wayNames{
    {Way::Backspace, "Backspace"}, {Way::ControllerBack, "ControllerBack"}, {Way::ActionKey, "ActionKey"}};

/// The keys that go back: the keyboard's Backspace and a controller's Back button, reaching the game as SDL's events,
/// and the action key. The controller is plugged in when it is first pressed.
class BackKeys {
public:
    explicit BackKeys(Driver& driver) : driver(driver) {}

    // A controller that was plugged in is detached, and the events of its removal are handled
    // while devices still exists, so that none are left in SDL's queue for the next test.
    ~BackKeys() {
        if (!stick) return;
        SDL_JoystickDetachVirtual(padIndex);
        pump();
    }

    /// Presses for one frame and releases for one.
    void tap(Way way) {
        press(way, true);
        // The game needs a frame in between to see the key down; press and release within one
        // frame could cancel out.
        driver.runFrames(1);
        press(way, false);
        driver.runFrames(1);
    }

private:
    void press(Way way, bool down) {
        switch (way) {
            case Way::Backspace: return pressBackspace(down);
            case Way::ControllerBack: return pressControllerBack(down);
            case Way::ActionKey: return down ? driver.press(Key::Action) : driver.release(Key::Action);
        }
    }

    void pressBackspace(bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
        devices.handle(event);
    }

    void pressControllerBack(bool down) {
        if (!stick) plugInController();
        // SDL applies a virtual button's state only when joysticks are next updated, which the
        // polling in pump() does.
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, down ? SDL_PRESSED : SDL_RELEASED);
        pump();
    }

    void plugInController() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // the window never has the focus
        padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
        // SDL_JoystickFromInstanceID finds only joysticks that are open, so devices must handle
        // the event of the new controller first.
        pump();
        stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(padIndex));
    }

    void pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event);
    }

    Driver& driver;
    // Declared before devices, which is built with it and is destroyed before it.
    Keyboard keyboard;
    Devices devices{keyboard};
    int padIndex = -1;
    SDL_Joystick* stick = nullptr;
};

// GoogleTest finds this through the argument's namespace and uses it to show the parameter when a
// test fails.
void PrintTo(Way way, std::ostream* out) {
    *out << k_wayNames.at(way);
}

// Declared ahead because Panel holds pointers to its members, while BackTest in turn takes Panel
// as its parameter.
class BackTest;

/// A panel, and what going back from it leads to.
struct Panel {
    const char* name;
    void (BackTest::*open)();
    bool (BackTest::*wentBack)();
};

void PrintTo(const Panel& panel, std::ostream* out) {
    *out << panel.name;
}

/// Goes back from each panel by each key that goes back, which must all lead to the same place.
class BackTest : public ScreenTest, public testing::WithParamInterface<std::tuple<Panel, Way>> {
public:
    void openInventory() {
        start();
        keys({Key::Pause});
        click(picture("i.png"));
        ASSERT_EQ(nodes<InventoryMenu>().size(), 1u);
    }

    void openExitQuestion() {
        start();
        keys({Key::Pause, Key::Right, Key::Jump});
        ASSERT_EQ(nodes<ModalDialog>().size(), 1u);
    }

    void openDeleteGameQuestion() {
        start();
        openScene(MainMenu::scene(), 5.2f);
        click(label("New Game"));
        runSeconds(1.0f);
        ASSERT_EQ(nodes<ModalDialog>().size(), 1u);
    }

    void openLevelSelection() { openScene(LevelSelectionMenu::scene(), 0.5f); }
    void openCredits() { openScene(AboutMenu::scene(), 1.4f); }

    // Serves both the inventory and the exit question: neither may be left open, and the game must
    // still be paused, so a key that also closed the pause menu fails.
    bool isBackInThePauseMenu() {
        return nodes<InventoryMenu>().empty() && nodes<ModalDialog>().empty() && objects().isInPause() &&
               label("PAUSE");
    }

    // A closed dialog alone would not tell a refusal from a consent, so the save must still exist
    // as well.
    bool keptTheSaveInTheMainMenu() {
        return nodes<ModalDialog>().empty() && LevelManager::getInstance()->gameSavedPreviously() &&
               label("New Game") && driver->sceneName() == "MainMenu";
    }

    bool reachesTheMainMenu() { return reaches("MainMenu"); }

private:
    void openScene(Scene* scene, float seconds) {
        stage().replaceScene(scene);
        runSeconds(seconds);
    }
};

// The names become part of the test names, so they must be distinct and made of letters and
// digits.
const Panel k_panels[] = {
    {"Inventory", &BackTest::openInventory, &BackTest::isBackInThePauseMenu},
    {"ExitQuestion", &BackTest::openExitQuestion, &BackTest::isBackInThePauseMenu},
    {"DeleteGameQuestion", &BackTest::openDeleteGameQuestion, &BackTest::keptTheSaveInTheMainMenu},
    {"LevelSelection", &BackTest::openLevelSelection, &BackTest::reachesTheMainMenu},
    {"Credits", &BackTest::openCredits, &BackTest::reachesTheMainMenu},
};

}

TEST_P(BackTest, LeavesThePanel) {
    const auto& [panel, way] = GetParam();
    // An ASSERT inside the opening method only returns from that method; this wrapper stops the
    // test too, so that no key is tapped without its panel.
    ASSERT_NO_FATAL_FAILURE((this->*panel.open)());
    BackKeys backKeys(*driver);
    backKeys.tap(way);
    runSeconds(0.6f);
    EXPECT_TRUE((this->*panel.wentBack)());
}

// Five panels by three keys make 15 tests, with names such as InventoryBackspace.
INSTANTIATE_TEST_SUITE_P(Panels, BackTest,
                         testing::Combine(testing::ValuesIn(k_panels),
                                          testing::Values(Way::Backspace, Way::ControllerBack, Way::ActionKey)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + k_wayNames.at(std::get<1>(info.param));
                         });
