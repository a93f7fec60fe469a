/*
 * Lays two pictures over the visible area: a still one that darkens and brightens what is below,
 * and a faint bar that rolls down again and again.
 */
#include "graphics/effects/CRTEffect.h"

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr int k_z = 100;
constexpr Blend k_blendModulateTwice{GL_DST_COLOR, GL_SRC_COLOR};
constexpr int k_barOpacity = 64;
constexpr float k_rollSeconds = 0.75f;
constexpr float k_pauseSeconds = 0.5f;
constexpr const char* k_screenPicture = "textures/crt/crt2.png";
constexpr const char* k_barPicture = "textures/crt/rollingBar.png";

}

void CRTEffect::prefetch() {
    for (const char* picture : {k_screenPicture, k_barPicture}) textures::prefetch(picture);
}

CRTEffect::CRTEffect() {
    // Lets a fade of the layer fade both pictures with it.
    setCascadeOpacity(true);
    addScreen(stage().getVisibleRect());
    addRollingBar(stage().getVisibleRect());
}

void CRTEffect::addScreen(const Rect& area) {
    Sprite* screen = Sprite::create(k_screenPicture);
    const Size picture = screen->getContentSize();
    screen->setScale(area.size.width / picture.width, area.size.height / picture.height);
    screen->setPosition(area.center());
    screen->setBlend(k_blendModulateTwice);
    addChild(screen, k_z);
}

void CRTEffect::addRollingBar(const Rect& area) {
    Sprite* bar = Sprite::create(k_barPicture);
    bar->setOpacity(k_barOpacity);
    bar->setScale(area.size.width / bar->getContentSize().width);
    // Measured after scaling, so that the bar lies wholly outside the area at both ends of its
    // path and its jump back to the top goes unseen.
    const float margin = bar->getBoundingBox().size.height / 2.0f;
    const Vec2 above{area.center().x, area.maxY() + margin};
    const Vec2 below{area.center().x, area.minY() - margin};
    bar->setPosition(above);
    bar->runAction(act::forever(
        act::sequence({act::moveTo(k_rollSeconds, below), act::delay(k_pauseSeconds), act::place(above)})));
    addChild(bar, k_z);
}
