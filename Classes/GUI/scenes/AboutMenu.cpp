/*
 * Plays the credits as one timeline advanced by update(): shots spell the title, the focus passes
 * from the cracks in the glass to the flag, and then the names follow one by one. The flag is
 * drawn into flagTexture together with the bullet holes, and that picture feeds both the god rays
 * and the cloth shader that puts it on the screen. onEnter() has to build the flag and the rays
 * before the first update(), which uses them without a check. Time running out and the back button
 * end in the same fade to the main menu.
 */
#include "GUI/scenes/AboutMenu.h"

#include <algorithm>

#include "GUI/Widgets.h"
#include "GUI/scenes/MainMenu.h"
#include "core/InputManager.h"
#include "core/LanguageManager.h"
#include "engine/base/Random.h"
#include "engine/scene/RenderTexture.h"
#include "graphics/effects/DOFNode.h"
#include "graphics/lighting/GodRayEffect.h"

using namespace engine;

namespace {

struct Credit {
    const char* heading;
    // Null for a heading that stands alone.
    const char* names;
};

constexpr const char* k_team = "The Marrowind team";
constexpr Credit k_credits[] = {
    {"BRASSQUALL", nullptr},
    {"- PUBLISHED BY -", "Quillhatch & Tollyfen"},
    {"- DEVELOPED BY -", "Marrowind"},
    {"- GAME DESIGN -", k_team},
    {"- PROGRAMMING -", k_team},
    {"- ART -", k_team},
    {"- LEVELS -", k_team},
    {"- MUSIC -", k_team},
    {"- SOUNDS -", k_team},
    {"- FONTS -", "WenQuanYi Micro Hei"},
    {"- PHYSICS -", "Box2D"},
    {"- SCRIPTING -", "Lua"},
    {"- LIBRARIES -", "SDL"},
    {"- LIBRARIES -", "SDL_image, SDL_mixer, SDL_ttf"},
    {"- LIBRARIES -", "OpenGL ES, GLM"},
    {"- LIBRARIES -", "TinyXML-2, RapidJSON"},
    {"- LIBRARIES -", "libplist, zlib, CLI11"},
    {"- TOOLS -", "Python, Pillow, NumPy, LAME"},
    {"THANK YOU FOR PLAYING", nullptr},
};

// The title as it is shot: a burst to a letter and a shot to a mark, on a grid laid over the screen.
constexpr std::string_view k_shotRows[] = {
    "##  ##   #   ##  ##  #  # #  #  #   #  ", "# # # # # # #   #   # # # # # # #   #  ",
    "# # # # # # #   #   # # # # # # #   #  ", "##  ##  ###  #   #  # # # # ### #   #  ",
    "# # # # # #   #   # # # # # # # #   #  ", "# # # # # #   #   # ##  # # # # #   #  ",
    "##  # # # # ##  ##   ## ### # # ### ###",
};
constexpr Size k_grid{40, 30};
constexpr Vec2 k_firstCell{1, 3};  // from the top left
// Three columns of marks and a blank one between letters.
constexpr std::size_t k_letterColumns = 4;
// The last letter has no blank after it, hence the added one: (39 + 1) / 4 gives 10 letters.
constexpr std::size_t k_letters = (k_shotRows[0].size() + 1) / k_letterColumns;
constexpr Size k_gridWindow{533.33f, 320.0f};  // in a window of this size the grid covers the screen
constexpr std::pair<const char*, float> k_holeFramesAndScales[] = {{"blackSpot4.png", 0.5f}, {"blackSpot3.png", 1.25f}};

// Seconds.
constexpr float k_shootingStarts = 1.5f;
constexpr float k_focusStarts = 4.0f;
constexpr float k_focusEnds = 6.0f;
constexpr int k_slotSeconds = 4;  // of which the first is blank

constexpr float k_lineHeight = 0.1f;  // of the visible height
constexpr float k_textOutline = 2.5f;
constexpr int k_textZ = 100;
constexpr int k_glassOpacity = 92;
constexpr float k_flareScale = 5.0f;
constexpr float k_lightOrbit = 0.25f;  // of the screen

// Returns the marked cells row by row from the top, which is also the order in which they are
// shot. The blank column is skipped, and for the last letter that keeps the index inside the row,
// which ends at column 38.
std::vector<Vec2> cellsOfLetter(std::size_t letter) {
    std::vector<Vec2> cells;
    for (std::size_t row = 0; row < std::size(k_shotRows); ++row) {
        for (std::size_t column = letter * k_letterColumns; column + 1 < (letter + 1) * k_letterColumns; ++column) {
            if (k_shotRows[row][column] != '#') continue;
            cells.push_back(k_firstCell + Vec2{static_cast<float>(column), static_cast<float>(row)});
        }
    }
    return cells;
}

std::string textOf(const Credit& credit) {
    return translate(credit.heading) + (credit.names ? "\n \n" + translate(credit.names) : "");
}

}

AboutMenu::AboutMenu() : BaseMenu({255, 255, 255, 255}), creditsLabel(gui::createLabel("", gui::FontSize::Big)) {
    creditsLabel->setOutline(k_textOutline);
    creditsLabel->setPosition(stage().getVisibleCenter());
    gui::scaleToHeight(creditsLabel, k_lineHeight * stage().getVisibleSize().height);
    addChild(creditsLabel, k_textZ);
}

void AboutMenu::onEnter() {
    BaseMenu::onEnter();
    frames::addAtlas("Menus/mainMenu.plist");
    InputManager::getInstance()->reset();
    MainMenu::playTheme();
    addFlag();
    addGlass();
}

void AboutMenu::addFlag() {
    const Size window = stage().getWindowSize();
    flag = DOFNode::create("Menus/flag.png", "Menus/blurredFlag.png");
    gui::scaleToCover(flag, window);
    // The flag's colour is multiplied by one minus the alpha already in the texture, so it
    // vanishes where a hole has an alpha of 1.
    flag->setBlend({GL_ONE_MINUS_DST_ALPHA, GL_ZERO});  // what was drawn before it becomes a hole

    flagTexture = gui::addAt(this, RenderTexture::create(window), k_anchorCenter);
    flagTexture->setAutoDraw(true);
    // Alpha has to be cleared to 0, or the flag's blending would leave nothing of it even where no
    // hole was shot.
    flagTexture->setClearColor(Color4F{1, 1, 1, 0});
    flagTexture->addChild(flag);
    godRays =
        gui::addAt(this, GodRayEffect::create(window, PixelFormat::RGBA8888, flagTexture, k_anchorCenter, k_flareScale),
                   k_anchorCenter);

    Texture* noise = textures::get("strokeNoise.png");
    noise->setWrap(Wrap::Repeat);
    Material* cloth = Material::create(programs::get("FlagShader", "MainMenu.fsh"));
    cloth->set("u_NoiseTexture", noise);
    cloth->set("u_godRaysTexture", godRays->getTexture());
    flagTexture->getSprite()->setMaterial(cloth);
}

void AboutMenu::addGlass() {
    Sprite* glass = gui::addAt(this, Sprite::create("Menus/glass0.jpg"), k_anchorCenter);
    gui::scaleToCover(glass, stage().getVisibleSize());
    glass->setOpacity(0);
    // The glass appears while the focus moves, over the same two seconds from 4 to 6.
    glass->runAction(
        act::sequence({act::delay(k_focusStarts), act::fadeTo(k_focusEnds - k_focusStarts, k_glassOpacity)}));
}

void AboutMenu::update(float dt) {
    BaseMenu::update(dt);
    totalTime += dt;
    phaseTime += dt;
    // The light circles the centre, one turn in about 6.3 seconds.
    godRays->setLightPosition(k_anchorCenter + Vec2{std::sin(totalTime), std::cos(totalTime)} * k_lightOrbit);
    // After going back, returning here keeps setPlaying() from starting the gun that
    // onBackCallback() has stopped.
    if (totalTime < k_shootingStarts || backPressed) return;

    const bool shooting = burst < k_letters;
    gunSound.setPlaying(shooting);
    // The names' clock is held at zero until the last letter is shot and the focus has moved,
    // whichever is later.
    if (shooting || totalTime < k_focusEnds) phaseTime = 0.0f;
    shooting ? shoot() : showCredits();
    pullFocus();
}

// Fires one shot per call, so one per frame. When a letter has no cells left, a call is spent on
// passing to the next. The caller makes sure that burst is still below k_letters.
void AboutMenu::shoot() {
    const std::vector<Vec2> cells = cellsOfLetter(burst);
    if (shotsInBurst == cells.size()) {
        ++burst;
        shotsInBurst = 0;
        return;
    }

    const Size window = stage().getWindowSize();
    // The smaller ratio is taken, so the grid keeps its shape in any window: 1066.66 by 640 gives
    // 2.
    const float fit = std::min(window.width / k_gridWindow.width, window.height / k_gridWindow.height);
    const Vec2 cell = cells[shotsInBurst];
    // Cells count from the top left, while positions count from the centre with y upwards. Cell
    // (20, 15) falls on the centre, and the first cell (1, 3) gives the shares -0.475 and 0.4, to
    // the left and above.
    const Vec2 fromCentre =
        stage().getVisibleSize().at({cell.x / k_grid.width - 0.5f, 0.5f - cell.y / k_grid.height}) * fit;
    for (const auto& [frameName, scale] : k_holeFramesAndScales) {
        Sprite* hole = Sprite::createWithFrame(frameName);
        hole->setScale(scale * fit * contentScale());
        hole->setPosition(fromCentre);
        // Below the flag, so that the hole's alpha is already in the texture when the flag is
        // blended over it.
        flagTexture->addChild(hole, -1);
    }
    // Only the first shot of a letter cracks the glass. The crack belongs to the layer and not to
    // the texture, so the centre of the screen is added.
    if (shotsInBurst++ == 0) addCrack(stage().getVisibleCenter() + fromCentre);
}

void AboutMenu::addCrack(Vec2 position) {
    DOFNode* crack = DOFNode::create("Menus/breakglass.png", "Menus/blurredBreakglass.png");
    crack->setPosition(position);
    crack->setRotation(random::range(0.0f, 360.0f));
    gui::scaleToHeight(crack, random::range(0.195f, 0.205f) * stage().getVisibleSize().height);
    addChild(crack);
    cracks.push_back(crack);
}

// Runs from 0 to 1 between 4 and 6 seconds and is clamped outside them. At 5 seconds the flag and
// the cracks both get 0.5.
void AboutMenu::pullFocus() {
    const float onFlag = std::clamp((totalTime - k_focusStarts) / (k_focusEnds - k_focusStarts), 0.0f, 1.0f);
    flag->changeDOF(1.0f - onFlag);
    for (DOFNode* crack : cracks) crack->changeDOF(onFlag);
}

void AboutMenu::showCredits() {
    // Each credit has a slot of four seconds. At 9.7 the whole seconds are 9, which gives slot 2
    // and second 1, so the third credit is shown; at 8.5 the second is 0 and the screen is blank.
    const auto [slot, second] = std::div(static_cast<int>(phaseTime), k_slotSeconds);
    if (second == 0) {
        creditsLabel->setString("");
    } else if (slot < std::ssize(k_credits)) {
        creditsLabel->setString(textOf(k_credits[slot]));
    } else {
        // Past the last credit, after one more blank second, the scene leaves by itself.
        onBack(nullptr);
    }
}

void AboutMenu::onBackCallback(Node*) {
    // The player may go back in the middle of a burst, with the loop still sounding.
    gunSound.stop();
    gui::fadeToScene(MainMenu::scene());
}
