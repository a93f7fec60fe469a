#pragma once

#include "GUI/DialogBox/DialogBox.h"

/// The dialog boxes of a level: they slide down from the top of the HUD.
namespace HudDialog {

/// Their look. A portrait is fitted to the box; one that faces left stands on the right.
DialogBoxCustomizer* createCustomizer(engine::Sprite* portrait = nullptr, bool facesLeft = false);

void show(DialogBox* box);

/// A box that is sliding away counts.
bool isAnyShown();

/// Closes the oldest open box without telling its delegate.
void dismissFirst();

}  // namespace HudDialog
