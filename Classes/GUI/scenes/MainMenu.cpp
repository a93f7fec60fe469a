/*
 * Runs the title screen: onEnter() builds the picture, the options and the sound switch, and
 * update() then moves the picture and the gamepad's highlight. Options are numbered from 0 in the
 * order they are added and carry that number plus one as their tag. The sound switch sits in a
 * menu of its own but takes the number after the last option, so it has to be added after them.
 * The starting flag lets a single choice through, and refusing to delete the saved game is what
 * clears it.
 */
#include "GUI/scenes/MainMenu.h"

#include <algorithm>

#include "GUI/ModalDialog/ModalDialog.h"
#include "GUI/scenes/LoadingScene.h"
#include "GUI/scenes/TitlePicture.h"
#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/InputManager.h"
#include "engine/audio/Audio.h"
#include "level/LevelManager.h"

using namespace engine;

namespace {

// Leads findOption() to tag 0, which none of the options has, so nothing is highlighted.
constexpr int k_noOption = -1;

// Fractions of the visible area.
constexpr Vec2 k_optionsPosition{0.97f, 0.25f};
constexpr float k_optionHeight = 1.0f / 12.0f;
constexpr float k_loneOptionHeight = 1.0f / 14.0f;

constexpr float k_soundSwitchMargin = 40.0f;  // points
constexpr int k_soundSwitchZ = 10;
constexpr float k_soundWaveSeconds = 0.3f;

// Seconds.
constexpr float k_optionsAppearAt = 3.0f;
constexpr float k_optionsFadeIn = 2.0f;
constexpr float k_optionsWorkAt = 4.0f;
constexpr float k_newGameDelay = 1.0f;

void startCampaign() {
    LoadingScene::loadLevel(LevelManager::k_firstLevel, true);
}

}

void MainMenu::playTheme() {
    if (GameOptions::s_musicActive) FadeMusicManager::fadeInBackgroundMusic("menuTheme.mp3", true);
}

void MainMenu::onEnter() {
    Layer::onEnter();
    InputManager::getInstance()->reset();
    // Music that is already playing, such as the theme carried over from the credits, goes on
    // without a restart.
    if (!audio::isMusicPlaying()) playTheme();

    frames::addAtlas(gui::k_menuAtlas);
    frames::addAtlas(gui::k_gameAtlas);
    background = make<TitlePicture>();
    addChild(background);
    addChild(TitlePicture::createFlash(), 100);
    addOptions();
    addSoundSwitch();
    scheduleUpdate();
}

void MainMenu::addOptions() {
    optionsMenu = Menu::create();
    if (LevelManager::getInstance()->gameSavedPreviously()) {
        addOption("Continue", k_optionHeight, &MainMenu::onContinue);
        addOption("New Game", k_optionHeight, &MainMenu::onNewGame);
    } else {
        addOption("Play", k_loneOptionHeight, &MainMenu::onPlay);
    }
    optionsMenu->alignVertically();
    optionsMenu->setPosition(stage().getVisibleRect().at(k_optionsPosition));
    optionsMenu->setOpacity(0);
    // The options fade in from 3 to 5 seconds but can be clicked from 4. A gamepad has to wait for
    // the full opacity that update() asks for.
    optionsMenu->setEnabled(false);
    optionsMenu->runAction(act::sequence({act::delay(k_optionsAppearAt), act::fadeIn(k_optionsFadeIn)}));
    scheduleOnce("enable", k_optionsWorkAt, [this](float) { optionsMenu->setEnabled(true); });
    addChild(optionsMenu);
}

void MainMenu::addOption(const std::string& key, float heightShare, void (MainMenu::*handler)(Node*)) {
    Label* label = gui::createLabel(key, gui::FontSize::Medium);
    label->setOutline(1.0f);
    gui::scaleToHeight(label, heightShare * stage().getVisibleSize().height);
    // The flag is taken before the handler runs, so a second press during the announcement has no
    // effect.
    MenuItem* item = LabelMenuItem::create(label, [this, handler](Node* sender) {
        if (!std::exchange(starting, true)) (this->*handler)(sender);
    });
    item->setAnchorPoint({1.0f, 0.5f});
    // The count is taken before the item is added, so the first option gets tag 1 and the second
    // tag 2.
    optionsMenu->addChild(item, 0, countOptions() + 1);
}

void MainMenu::addSoundSwitch() {
    Sprite* on = gui::createAnimatedSprite("soundsOn", {0, 1, 2, 3}, k_soundWaveSeconds);
    soundSwitch =
        ToggleMenuItem::create({on, Sprite::createWithFrame("soundsOff.png")}, [this](Node*) { onSoundConfig(); });
    soundSwitch->setTag(countOptions() + 1);
    soundSwitch->setSelectedIndex(GameOptions::s_soundActive ? 0 : 1);

    const Rect screen = stage().getVisibleRect();
    const float height = gui::k_buttonHeight * screen.size.height;
    gui::scaleToHeight(soundSwitch, height);
    Menu* soundMenu = Menu::create({soundSwitch});
    soundMenu->setPosition(screen.origin + Vec2{k_soundSwitchMargin, height});
    addChild(soundMenu, k_soundSwitchZ);
}

void MainMenu::update(float dt) {
    // While the question about deleting is open, the picture stands still too and the gamepad does
    // not reach the options behind it.
    if (!navigationEnabled) return;
    background->advance(dt);
    if (InputManager::getInstance()->isUsingGamePad() && optionsMenu->getOpacity() == 255) {
        navigate();
    } else {
        // Takes the highlight away as soon as the player turns from the gamepad to something else.
        selectOptionHighLighted(k_noOption);
    }
}

void MainMenu::navigate() {
    const InputManager& input = *InputManager::getInstance();
    if (highlightedOption == k_noOption) selectOptionHighLighted(0);
    if (input.getShootInput() || input.getJumpInput() != 0.0f) onGamepadSelection();

    const Vec2 stick{input.getXJoystickInput(), input.getYJoystickInput()};
    const Vec2 previous = std::exchange(lastStick, stick);
    const int switchOption = countOptions();
    // Only a change of the stick moves the highlight, so holding it moves one step. With two
    // options, -1 goes from option 0 to 1, and the return to 0 subtracts nothing. The clamp stops
    // at either end, and the sound switch is left only sideways.
    if (stick.y != previous.y && highlightedOption != switchOption) {
        selectOptionHighLighted(std::clamp(highlightedOption - static_cast<int>(stick.y), 0, switchOption - 1));
    }
    // Left goes to the sound switch, right to the first option.
    if (stick.x != previous.x && stick.x != 0.0f) selectOptionHighLighted(stick.x < 0.0f ? switchOption : 0);
}

int MainMenu::countOptions() const {
    return static_cast<int>(optionsMenu->getChildren().size());
}

MenuItem* MainMenu::findOption(int option) const {
    if (option == countOptions()) return soundSwitch;
    return static_cast<MenuItem*>(optionsMenu->getChildByTag(option + 1));
}

void MainMenu::selectOptionHighLighted(int option) {
    // Called every frame when no gamepad is in use, so the blinking is stopped only when the
    // option really changes.
    if (MenuItem* previous = findOption(highlightedOption); previous && option != highlightedOption) {
        gui::stopBlinking(previous);
    }
    highlightedOption = option;
    // Once a choice is made, nothing new starts to blink.
    if (MenuItem* next = findOption(option); next && !starting) gui::blinkForever(next);
}

void MainMenu::onGamepadSelection() {
    // Both inputs are cleared first, or the next frame would read the same press as another
    // selection.
    InputManager::getInstance()->setShootInput(false);
    InputManager::getInstance()->setJumpInput(0.0f);
    findOption(highlightedOption)->activate();
}

void MainMenu::onPlay(Node* item) {
    gui::announceChoice(item, this, startCampaign);
}

void MainMenu::onContinue(Node* item) {
    gui::announceChoice(item, this, LoadingScene::loadGame);
}

void MainMenu::onNewGame(Node* item) {
    gui::announceChoice(item, this, [this] { showAlertDialog(); });
}

void MainMenu::showAlertDialog() {
    optionsMenu->setVisible(false);
    navigationEnabled = false;
    ModalDialog::ask(
        "DELETE GAME\n\nAre you sure?", this, soundSwitch->getScale(), [this](Node*) { onNewGameOK(); },
        [this](Node*) { onNewGameCancel(); });
}

// The starting flag stays set and navigation stays off during the delay, so nothing else can be
// chosen before the campaign loads.
void MainMenu::onNewGameOK() {
    LevelManager::getInstance()->removeGame();
    scheduleOnce("start", k_newGameDelay, [](float) { startCampaign(); });
}

void MainMenu::onNewGameCancel() {
    InputManager::getInstance()->reset();
    optionsMenu->setVisible(true);
    navigationEnabled = true;
    // Has to be cleared before the highlight is renewed, because selectOptionHighLighted() starts
    // no blinking while it is set.
    starting = false;
    selectOptionHighLighted(highlightedOption);
}

void MainMenu::onSoundConfig() {
    const bool on = !GameOptions::s_soundActive;
    // One switch governs both sounds and music. The flags are set before the theme is asked for,
    // since playTheme() does nothing while music is off.
    GameOptions::s_soundActive = GameOptions::s_musicActive = on;
    GameOptions::store();
    on ? playTheme() : FadeMusicManager::fadeOutAndStopBackgroundMusic();
}
