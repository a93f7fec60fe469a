/*
 * Plays two scenes: a saucer rises, hovers and shrinks into a vanishing point where a star
 * flashes, then two newspapers spin in one after the other. The pieces do not signal each other;
 * they meet only because their delays are sums of the same duration constants.
 */
#include "level/cinematics/UfoCinematic.h"

using namespace engine;

namespace {

constexpr float k_spaceHold = 9.0f;
constexpr float k_blackOutStarts = 8.0f;
constexpr int k_overlayZ = 3;

constexpr Vec2 k_hoverPoint{0.2f, 0.2f};        // fractions of the screen
constexpr Vec2 k_vanishingPoint{-0.3f, -0.2f};  // both of the screen's width
constexpr float k_riseSeconds = 4.0f;
constexpr float k_riseEase = 0.4f;
constexpr float k_hoverSeconds = 2.0f;
constexpr float k_escapeSeconds = 0.5f;
constexpr float k_flashStepSeconds = 0.2f;
constexpr float k_flashTurnSeconds = 1.0f;

constexpr float k_newsHold = 7.0f;
constexpr float k_paperHeight = 0.75f;  // of the screen
constexpr float k_paperStartScale = 0.1f;
constexpr float k_spinSeconds = 2.0f;
constexpr float k_spinDegrees = 1440.0f;
constexpr float k_spinEase = 0.3f;
constexpr float k_readSeconds = 2.0f;
constexpr float k_paperFadeSeconds = 0.5f;

}

const Cinematic::Contents& UfoCinematic::contents() {
    static const Contents k_contents{
        "ufo",
        {"spaceBkg", "ufo", "brightStar0", "brightStar1", "brightStar2", "brightStar3", "newspaper1", "newspaper2"},
        {},
        {}};
    return k_contents;
}

UfoCinematic::UfoCinematic() {
    play(contents().soundtrack,
         {{[this] { createUfoScene(); }, k_spaceHold}, {[this] { createNewspaperScene(); }, k_newsHold}}, Ending::cut);
}

void UfoCinematic::createUfoScene() {
    Sprite* space = addPicture("spaceBkg");
    // Takes the larger of the two scales, so the picture covers the screen and any excess is cut
    // off. A square picture of 500 points on a screen of 1000 by 500 needs 2 for the width and 1
    // for the height, and gets 2.
    space->setScale(std::max(screen.width / space->getContentSize().width, scaleForHeight(space, 1.0f)));
    addSaucer(k_vanishingPoint * screen.width);
    addFlash(k_vanishingPoint * screen.width);
    addOverlay(k_toBlack, k_overlayZ, k_blackOutStarts);
}

void UfoCinematic::addSaucer(Vec2 vanishingPoint) {
    Sprite* saucer = addQuarterHeightPicture("ufo");
    const Vec2 hoverPoint = screen.at(k_hoverPoint);
    // Starts just out of sight: with a screen 600 high and a picture 200 high at scale 1, y is
    // -400 and the top edge lies at -300, the screen's bottom.
    saucer->setPosition({hoverPoint.x, -(screen.height + saucer->getContentSize().height) / 2.0f});
    saucer->runAction(act::sequence({
        act::easeIn(act::moveTo(k_riseSeconds, hoverPoint), k_riseEase),
        act::delay(k_hoverSeconds),
        act::parallel({act::moveTo(k_escapeSeconds, vanishingPoint), act::scaleTo(k_escapeSeconds, 0.0f)}),
        act::removeSelf(),
    }));
}

void UfoCinematic::addFlash(Vec2 position) {
    Sprite* flash = addQuarterHeightPicture("brightStar0");
    // Four frames of 0.2 seconds and a shrink of 0.2 make one second, the same as the turn that
    // runs beside them.
    Action* twinkle =
        act::sequence({animate("brightStar", 0, 3, k_flashStepSeconds), act::scaleTo(k_flashStepSeconds, 0.0f)});
    // The wait is the saucer's whole journey, 4 + 2 + 0.5 = 6.5 seconds, so the flash follows its
    // disappearance.
    flash->runAction(act::sequence({
        act::delay(k_riseSeconds + k_hoverSeconds + k_escapeSeconds),
        act::show(),
        act::scaleTo(k_flashStepSeconds, flash->getScale()),
        act::parallel({twinkle, act::rotateBy(k_flashTurnSeconds, 360.0f)}),
        act::removeSelf(),
    }));
    flash->setPosition(position);
    // Must come after the sequence is built, because that reads the current scale as the size to
    // grow to. Set to zero earlier, the flash would grow to nothing.
    flash->setScale(0.0f);
    flash->setVisible(false);
}

void UfoCinematic::createNewspaperScene() {
    addNewspaper("newspaper1", 0.0f);
    // Waits 4 seconds, so the second paper starts to spin in as the first starts to fade.
    addNewspaper("newspaper2", k_spinSeconds + k_readSeconds);
}

void UfoCinematic::addNewspaper(const std::string& name, float waitSeconds) {
    Sprite* paper = addPicture(name);
    paper->setScale(k_paperStartScale);
    paper->setVisible(false);
    // The approach shares its two seconds with a spin of 1440 degrees, four full turns, so the
    // paper ends upright.
    Action* approach = act::easeOut(act::scaleTo(k_spinSeconds, scaleForHeight(paper, k_paperHeight)), k_spinEase);
    paper->runAction(act::sequence({
        act::delay(waitSeconds),
        act::show(),
        act::parallel({approach, act::rotateBy(k_spinSeconds, k_spinDegrees)}),
        act::delay(k_readSeconds),
        act::fadeOut(k_paperFadeSeconds),
        act::removeSelf(),
    }));
}
