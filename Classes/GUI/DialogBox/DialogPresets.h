/*
 * Declares the presets and the calls that write them into a DialogBoxCustomizer. They change the
 * object passed in, so apply them before a box is made from it.
 */
#pragma once

#include <vector>

class DialogBoxCustomizer;

/// Ready-made settings for dialog boxes.
namespace DialogPresets {

// Presets from different groups combine: one animation, one vertical and one horizontal alignment,
// a border. Within a group the later one overwrites.
enum PRESET_TYPE : int {
    PRESET_OUTSIDE_PORTRAIT_ANIMATION,
    PRESET_OUTSIDE_PORTRAIT_ANIMATION_FADE,
    PRESET_SLIDE_DOWN,
    PRESET_SLIDE_UP,
    PRESET_ALIGN_TOP,
    PRESET_ALIGN_BOTTOM,
    PRESET_ALIGN_MIDDLE,
    PRESET_ALIGN_LEFT,
    PRESET_ALIGN_RIGHT,
    PRESET_ALIGN_CENTER,
    PRESET_FANCY_BORDER,
    PRESET_LIGHT_THEME,
    PRESET_PLAIN_BORDER,
    PRESET_SOUNDS,
};

/// Both return the customizer that they are given.
DialogBoxCustomizer* dialogBoxCustomizerWithPreset(PRESET_TYPE preset, DialogBoxCustomizer* customizer);
DialogBoxCustomizer* dialogBoxCustomizerWithPresets(const std::vector<PRESET_TYPE>& presets,
                                                    DialogBoxCustomizer* customizer);

void addDialogBoxPresetResources();
void onlyOutsidePortraitAnimation(DialogBoxCustomizer* customizer, bool fade, float showDuration, float hideDuration);
void addHandIndicatorWithCustomAnimation(DialogBoxCustomizer* customizer);

}  // namespace DialogPresets
