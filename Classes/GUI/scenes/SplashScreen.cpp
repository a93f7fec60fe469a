/*
 * Shows two sets of logos on a white layer, one after the other, and then fades to the main menu.
 * The constructor adds the first set at once and queues the rest as one sequence: the second set
 * at 4.5 s and the scene change at 7.5 s. The logos fade by actions of their own, which know
 * nothing of that sequence, so the two groups of times have to be kept in agreement by hand.
 */
#include "GUI/scenes/SplashScreen.h"

#include "GUI/Widgets.h"
#include "GUI/scenes/MainMenu.h"
#include "graphics/effects/HandDrawnRTT.h"

using namespace engine;

namespace {

// Must outlast a publisher logo's own actions: 0.5 + 1.0 + 1.5 + 0.5 = 3.5 s, which leaves one
// second of plain white before the developer's turn.
constexpr float k_publisherSeconds = 4.5f;
constexpr float k_developerSeconds = 3.0f;
constexpr float k_logoDelay = 0.5f;
constexpr float k_logoFadeIn = 1.0f;
constexpr float k_logoStay = 1.5f;
constexpr float k_logoFadeOut = 0.5f;

// Fractions of the window.
constexpr float k_publisherSize = 0.4f;
constexpr float k_developerSize = 0.5f;
constexpr std::pair<const char*, float> k_publishersAtHeights[] = {{"Menus/Quillhatch HD.png", 0.7f},
                                                                   {"Menus/Tollyfen-Logo.png", 0.3f}};

Sprite* createLogo(const std::string& file, float size, Action* afterFadingIn = nullptr) {
    Sprite* logo = Sprite::create(file);
    gui::scaleToFit(logo, stage().getWindowSize() * size);
    logo->setOpacity(0);
    logo->runAction(act::sequence({act::delay(k_logoDelay), act::fadeIn(k_logoFadeIn), afterFadingIn}));
    return logo;
}

}

SplashScreen::SplashScreen() : ColorLayer({255, 255, 255, 255}) {
    runPublisherSplashScreen();
    runAction(act::sequence({act::delay(k_publisherSeconds), act::call([this] { runDeveloperSplashScreen(); }),
                             act::delay(k_developerSeconds), act::call(fadeOut)}));
}

void SplashScreen::runPublisherSplashScreen() {
    for (const auto& [file, height] : k_publishersAtHeights) {
        Action* leave = act::sequence({act::delay(k_logoStay), act::fadeOut(k_logoFadeOut)});
        gui::addAt(this, createLogo(file, k_publisherSize, leave), {0.5f, height});
    }
}

void SplashScreen::runDeveloperSplashScreen() {
    Node* sketch = gui::addAt(this, HandDrawnRTT::create(stage().getWindowSize()), k_anchorCenter);
    // No leaving action here: the logo is fully visible after 1.5 s and stays so until the scene
    // fades at 3 s.
    sketch->addChild(createLogo("Menus/Marrowind.png", k_developerSize));
}

void SplashScreen::fadeOut() {
    gui::fadeToScene(MainMenu::scene());
}
