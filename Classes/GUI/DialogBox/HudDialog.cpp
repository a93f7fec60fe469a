/*
 * Sets up, shows and closes the dialog boxes that hang on the HUD layer. The layer is looked up
 * anew at each call, and without one show() adds nothing, isAnyShown() is false and dismissFirst()
 * does nothing.
 */
#include "GUI/DialogBox/HudDialog.h"

#include "GUI/DialogBox/DialogPresets.h"
#include "GUI/hud/HudLayer.h"
#include "core/GraphicsManager.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace HudDialog {

namespace {

constexpr int k_z = 100;
constexpr float k_choicesAboveBottom = 100.0f;
constexpr float k_portraitMargin = 5.0f;
constexpr float k_portraitHeight = 0.75f;  // of the box

Node* hud() {
    return GraphicsManager::getInstance()->getHudLayer();
}

void fitPortrait(DialogBoxCustomizer& box, Sprite& portrait, bool facesLeft) {
    box.portraitPadding = DialogPadding::all(k_portraitMargin);
    box.portraitOnRight = facesLeft;
    portrait.setFlippedX(facesLeft);
    // A picture 150 high in a box 100 high gets 0.75 * 100 / 150 = 0.5. Its height must not be
    // zero.
    portrait.setScale(k_portraitHeight * box.dialogSize.height / portrait.getContentSize().height);
}

}  // namespace

DialogBoxCustomizer* createCustomizer(Sprite* portrait, bool facesLeft) {
    DialogBoxCustomizer* box = DialogBoxCustomizer::create();
    const Rect screen = stage().getVisibleRect();
    box->choiceDialogCustomizer->position = {screen.maxX(), screen.minY() + k_choicesAboveBottom};
    box->choiceDialogCustomizer->anchorPoint = {1.0f, 0.0f};
    // Must precede the presets: the plain border sets portrait margins only if this is already
    // true.
    box->portraitInsideDialog = true;
    if (portrait) fitPortrait(*box, *portrait, facesLeft);

    using namespace DialogPresets;
    return dialogBoxCustomizerWithPresets(
        {PRESET_ALIGN_TOP, PRESET_ALIGN_CENTER, PRESET_SLIDE_DOWN, PRESET_PLAIN_BORDER}, box);
}

void show(DialogBox* box) {
    if (hud()) hud()->addChild(box, k_z);
}

bool isAnyShown() {
    return hud() && hud()->getChildByTag(DialogBox::k_dialogBoxTag);
}

void dismissFirst() {
    if (!hud()) return;
    for (Node* child : hud()->getChildren()) {
        auto* box = dynamic_cast<DialogBox*>(child);
        // A box already on its way out is passed over, so a second call closes the next one.
        if (!box || box->isClosing()) continue;
        // Comes before the hiding, so that the delegate hears nothing of it.
        box->clearDelegate();
        return box->playHideAnimationOrRemoveFromParent();
    }
}

}  // namespace HudDialog
