/*
 * Shows a two-frame picture of the laboratory with a caption, both faded in together, as the
 * single scene handed to play().
 */
#include "level/cinematics/SecretLabCinematic.h"

using namespace engine;

namespace {

constexpr float k_holdSeconds = 5.0f;
constexpr float k_frameSeconds = 2.0f;
constexpr float k_captionY = -0.2f;
constexpr int k_z = 10;

}

const Cinematic::Contents& SecretLabCinematic::contents() {
    static const Contents k_contents{
        "secretLab", {"secretLab0", "secretLab1"}, {}, {"Meanwhile,\nin the super secret laboratory of Dr. Mad..."}};
    return k_contents;
}

SecretLabCinematic::SecretLabCinematic() {
    play(contents().soundtrack, {{[this] { createSecretLabScene(); }, k_holdSeconds}}, Ending::fadeOut);
}

void SecretLabCinematic::createSecretLabScene() {
    Node* laboratory = addQuarterHeightPicture("secretLab0", k_z);
    laboratory->runAction(act::forever(animate("secretLab", 0, 1, k_frameSeconds)));
    for (Node* node : {laboratory, addCaption()}) {
        node->setOpacity(0);
        // Both nodes start transparent and wait one fade length before a fade of the same length.
        // On the laboratory this runs beside its endless frame animation.
        node->runAction(act::sequence({act::delay(k_fadeSeconds), act::fadeIn(k_fadeSeconds)}));
    }
}

Node* SecretLabCinematic::addCaption() {
    Label* caption = createCaption(contents().captions.front());
    // Puts the caption a fifth of the screen's height below gridNode's origin.
    caption->setPositionY(k_captionY * screen.height);
    gridNode->addChild(caption, k_z);
    return caption;
}
