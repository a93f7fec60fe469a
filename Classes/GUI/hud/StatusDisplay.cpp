/*
 * Lays out the band once, in fractions of the visible area that heightOf and screenAt turn into
 * points, and afterwards only changes texts, colours, scales and visibility. The HUD calls refresh
 * on frames of play and hideForCutScene on frames of a cut-scene. What the latter hides needs no
 * restoring, because refresh decides its visibility anew from the player's state.
 */
#include "GUI/hud/StatusDisplay.h"

#include "GUI/ItemDisplay.h"
#include "GUI/hud/HudLayer.h"
#include "core/GameObjectManager.h"
#include "core/Inventory.h"
#include "core/LanguageManager.h"
#include "player/Character.h"
#include "player/items/JetPack.h"
#include "player/weapons/Weapon.h"

using namespace engine;

namespace {

// Fractions of the visible area.
constexpr float k_bandHeight = 0.1f;
// The centre of the band: 1 - 0.1 / 2 = 0.95. The rows lie 0.6 of a text height above and below
// it, at 0.971 and 0.929, which leaves a gap of 0.2 text heights between them.
constexpr float k_bandY = 1.0f - k_bandHeight / 2.0f;
constexpr float k_textHeight = 0.035f;
constexpr float k_upperRowY = k_bandY + 0.6f * k_textHeight;
constexpr float k_lowerRowY = k_bandY - 0.6f * k_textHeight;
constexpr float k_gaugeHeight = 0.025f;
constexpr float k_weaponX = 0.1f;
constexpr float k_healthX = 0.37f;
constexpr float k_visibilityX = 0.45f;
constexpr float k_fuelX = 0.75f;
constexpr Vec2 k_countdownPosition{0.5f, 0.8f};
constexpr float k_countdownHeight = 0.125f;

constexpr int k_bandOpacity = 128;
constexpr float k_portraitShare = 0.7f;  // of the weapon frame
constexpr float k_textOutline = 0.5f;
constexpr float k_pulseSeconds = 0.5f;

constexpr float k_healthyAbove = 60.0f;  // percent
constexpr float k_woundedAbove = 30.0f;
constexpr Color3 k_woundedColour{255, 160, 32};
constexpr Color3 k_partlyVisibleColour{255, 127, 0};

float heightOf(float share) {
    return share * stage().getVisibleSize().height;
}

Vec2 screenAt(Vec2 fraction) {
    return stage().getVisibleRect().at(fraction);
}

std::pair<const char*, Color3> describeVisibility(const Character& player) {
    // Comes before the light is looked at: a player who cannot be detected reads as green even
    // when fully lit.
    if (!player.isDetectable()) return {"NOT DETECTABLE", k_green};
    switch (player.visibility) {
        case Box2dShadowEngine::PARTIALLY_VISIBLE: return {"PARTIALLY VISIBLE", k_partlyVisibleColour};
        case Box2dShadowEngine::FULLY_VISIBLE: return {"FULLY VISIBLE", k_red};
        default: return {"NOT VISIBLE", k_green};
    }
}

}

void StatusDisplay::Gauge::setVisible(bool visible) {
    frame->setVisible(visible);
    bar->setVisible(visible);
    label->setVisible(visible);
}

StatusDisplay::StatusDisplay() {
    addBand();
    weaponFrame = Sprite::createWithFrame("button.png");
    gui::scaleToHeight(weaponFrame, heightOf(k_bandHeight));
    weaponFrame->setPosition(screenAt({k_weaponX, k_bandY}));
    addChild(weaponFrame);

    // A full frame width from the frame's centre, so half a width stays free between its edge and
    // the texts. The frame must be scaled and placed before this is read.
    const float textX = weaponFrame->getPosition().x + weaponFrame->getBoundingBox().size.width;
    weaponLabel = addLabel("", {textX, screenAt({0, k_upperRowY}).y}, k_textHeight);
    ammoLabel = addLabel("", {textX, screenAt({0, k_lowerRowY}).y}, k_textHeight);
    visibilityLabel = addLabel("", screenAt({k_visibilityX, k_lowerRowY}), k_textHeight);
    // Anchored at the left, so the texts keep their starting point when their length changes.
    for (Label* label : {weaponLabel, ammoLabel, visibilityLabel}) label->setAnchorPoint({0.0f, 0.5f});

    fuel = addGauge("FUEL", k_fuelX, k_gaugeHeight);
    fuel.setVisible(false);
    hp = addGauge("HP", k_healthX, k_textHeight);
    hp.bar->setColor(k_green);
    addCountdown();
}

void StatusDisplay::addBand() {
    Sprite* band = Sprite::createWithFrame("hudMask.png");
    gui::stretchTo(band, {stage().getVisibleSize().width, heightOf(k_bandHeight)});
    band->setPosition(screenAt({0.5f, k_bandY}));
    band->setColor(k_black);
    band->setOpacity(k_bandOpacity);
    addChild(band);
}

void StatusDisplay::addCountdown() {
    countdownLabel = addLabel("", screenAt(k_countdownPosition), k_countdownHeight);
    countdownLabel->setColor(k_red);
    countdownLabel->setVisible(false);
    // Read after addLabel has scaled the label, so that the pulse swings around its real size: 0.8
    // goes between 0.88 and 0.72. Plain 1.1 and 0.9 would throw that scale away.
    const float size = countdownLabel->getScale();
    countdownLabel->runAction(act::forever(
        act::sequence({act::scaleTo(k_pulseSeconds, 1.1f * size), act::scaleTo(k_pulseSeconds, 0.9f * size)})));
    // Its two halves last as long as those of the scaling, so the label brightens while it grows
    // and dims while it shrinks.
    countdownLabel->runAction(
        act::forever(act::sequence({act::fadeIn(k_pulseSeconds), act::fadeTo(k_pulseSeconds, 64)})));
}

Label* StatusDisplay::addLabel(const std::string& key, Vec2 position, float heightShare) {
    Label* label = gui::createLabel(key, gui::FontSize::Small);
    label->setOutline(k_textOutline);
    gui::scaleToHeight(label, heightOf(heightShare));
    label->setPosition(position);
    addChild(label, 1);  // over the sprites, which then are one batch
    return label;
}

StatusDisplay::Gauge StatusDisplay::addGauge(const std::string& key, float xShare, float labelHeightShare) {
    const Gauge gauge{Sprite::createWithFrame("progressFrame.png"), ProgressBar::create("progressBar.png"),
                      addLabel(key, screenAt({xShare, k_upperRowY}), labelHeightShare)};
    for (Sprite* part : std::initializer_list<Sprite*>{gauge.frame, gauge.bar}) {
        gui::scaleToHeight(part, heightOf(k_gaugeHeight));
        part->setPosition(screenAt({xShare, k_lowerRowY}));
        addChild(part);
    }
    return gauge;
}

void StatusDisplay::refresh() {
    const GameObjectManager& world = *GameObjectManager::getInstance();
    // Handled before the player is looked at, so the countdown goes on without one. The timer is
    // held at 0, since -0.2 would put a minus sign among the digits.
    if (world.selfdestructionRunning) {
        countdownLabel->setString(HudLayer::getTimeString(std::max(world.selfdestructionTimer, 0.0f)));
        countdownLabel->setVisible(true);
    }

    const Character* player = world.player;
    visibilityLabel->setVisible(player && player == world.getEnemyTarget());
    // The cast gives null when what is held is not a Weapon, and showWeapon then empties the frame
    // just as it does without a player.
    showWeapon(player ? dynamic_cast<Weapon*>(player->inventory->currentWeapon) : nullptr);
    if (!player) return;

    showVisibility(*player);
    fuel.setVisible(player->jetPack != nullptr);
    // Fuel is a share of a full tank, so 0.4 becomes 40 percent.
    if (player->jetPack) fuel.bar->setPercent(player->jetPack->fuel * 100.0f);
    showHealth(player->getLifePercent());
}

void StatusDisplay::hideForCutScene() {
    visibilityLabel->setVisible(false);
    ammoLabel->setVisible(false);
    fuel.bar->setVisible(false);
}

void StatusDisplay::showVisibility(const Character& player) {
    const auto [key, colour] = describeVisibility(player);
    visibilityLabel->setString(translate(key));
    visibilityLabel->setColor(colour);
}

void StatusDisplay::showWeapon(Weapon* weapon) {
    weaponLabel->setVisible(weapon != nullptr);
    ammoLabel->setVisible(weapon != nullptr);
    // The portrait is rebuilt on a change rather than on each frame. Null always passes, because
    // the weak reference to a destroyed weapon also reads as null and comparing the two would
    // leave the old portrait standing.
    if (!weapon || weapon != shownWeapon) {
        shownWeapon = weapon;
        showPortrait();
    }
    if (!weapon) return;

    weaponLabel->setString(translate(weapon->name));
    ammoLabel->setString(weapon->infiniteAmmo ? translate("INFINITE AMMO") : gui::describeAmmo(*weapon));
    for (Label* label : {weaponLabel, ammoLabel}) {
        // The row height is set anew each time because limitWidth can only shrink: a short name
        // after a long one would otherwise keep the small scale.
        gui::scaleToHeight(label, heightOf(k_textHeight));
        // The room ends half a text height before the health gauge. With the gauge's edge at 430,
        // the label at 200 and a text height of 25, that is 430 - 200 - 12.5 = 217.5.
        gui::limitWidth(label, hp.frame->getBoundingBox().minX() - label->getPosition().x - heightOf(k_textHeight) / 2);
    }
}

void StatusDisplay::showPortrait() {
    weaponFrame->removeAllChildren();
    if (shownWeapon) gui::addPortrait(weaponFrame, *shownWeapon, k_portraitShare);
}

void StatusDisplay::showHealth(float percent) {
    constexpr float k_roundingSlack = 0.001f;  // 30 of 100 comes out a hair above 30 %
    // 30 and below is critical, above that up to 60 wounded, and the rest healthy: 30 turns red
    // and blinks, 45 is orange, 61 green.
    const bool critical = percent <= k_woundedAbove + k_roundingSlack;
    hp.bar->setPercent(percent);
    hp.bar->setColor(critical ? k_red : percent <= k_healthyAbove + k_roundingSlack ? k_woundedColour : k_green);
    // Reached on each refresh with a player, so both helpers have to bear being called again in
    // the same state.
    critical ? gui::blinkForever(hp.bar) : gui::stopBlinking(hp.bar);
}
