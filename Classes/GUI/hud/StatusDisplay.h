/*
 * Declares a node that keeps its sprites and labels for life and has their contents rewritten from
 * outside, by one call per frame: refresh in play, hideForCutScene in a cut-scene.
 */
#pragma once

#include "GUI/Widgets.h"
#include "engine/ui/ProgressBar.h"

class Character;
class Weapon;

/// The band along the top of the HUD: weapon, health, visibility and fuel; and the self-destruction countdown.
class StatusDisplay : public engine::Node {
public:
    StatusDisplay();

    /// Reads the player afresh.
    void refresh();
    void hideForCutScene();

private:
    // The three parts are separate children of the display, not a node of their own, so they have
    // to be shown and hidden together here.
    struct Gauge {
        engine::Ref<engine::Sprite> frame;
        engine::Ref<engine::ProgressBar> bar;
        engine::Ref<engine::Label> label;

        void setVisible(bool visible);
    };

    void addBand();
    void addCountdown();
    engine::Label* addLabel(const std::string& key, engine::Vec2 position, float heightShare);
    Gauge addGauge(const std::string& key, float xShare, float labelHeightShare);

    void showVisibility(const Character& player);
    void showWeapon(Weapon* weapon);
    void showPortrait();
    void showHealth(float percent);

    engine::Ref<engine::Sprite> weaponFrame;
    engine::Ref<engine::Label> weaponLabel;
    engine::Ref<engine::Label> ammoLabel;
    engine::Ref<engine::Label> visibilityLabel;
    engine::Ref<engine::Label> countdownLabel;
    Gauge fuel;
    Gauge hp;
    // Weak, so that showing a portrait does not keep its weapon alive.
    engine::Weak<Weapon> shownWeapon;
};
