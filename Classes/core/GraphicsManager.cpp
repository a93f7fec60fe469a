/*
 * Passes visual requests on to the registered nodes of the level and keeps the black layer that
 * fades the scene in. Requests for a fade, the bars or the foreground do nothing while their node
 * is missing, so setMainLayer has to come before activeFadeInEffect. A shake is merely an end time
 * in game time.
 */
#include "core/GraphicsManager.h"

#include "GUI/hud/HudLayer.h"
#include "core/GameObjectManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "level/MainLayer.h"

namespace act = engine::act;

namespace {

constexpr int k_fadeLayerZ = 200;
constexpr engine::Color4 k_opaqueBlack{0, 0, 0, 255};

void setMaterialOfSprites(engine::Node* node, engine::Material* material) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setMaterial(material);
    for (engine::Node* child : node->getChildren()) setMaterialOfSprites(child, material);
}

}

GraphicsManager::~GraphicsManager() {
    if (fadeLayer) fadeLayer->removeFromParent();
}

void GraphicsManager::setMainLayer(MainLayer* layer) {
    mainLayer = layer;
    if (fadeLayer) fadeLayer->removeFromParent();
    fadeLayer = engine::ColorLayer::create(k_opaqueBlack);
    fadeLayer->setVisible(false);
    layer->addChild(fadeLayer, k_fadeLayerZ);
}

void GraphicsManager::activeFadeInEffect(float seconds) {
    if (!fadeLayer) return;
    // An earlier fade that is still running would otherwise hide the layer in the middle of this
    // one.
    fadeLayer->stopAllActions();
    fadeLayer->setVisible(true);
    fadeLayer->setOpacity(k_opaqueBlack.a);
    fadeLayer->runAction(act::sequence({act::fadeOut(seconds), act::delay(seconds), act::hide()}));
}

void GraphicsManager::setCutSceneMode(bool on) {
    // A repeated request must not put the bars back to their starting value.
    if (!hudLayer || hudLayer->cutSceneMode == on) return;
    hudLayer->cutSceneMode = on;
    hudLayer->cutSceneBars = on ? 0.0f : 1.0f;
}

bool GraphicsManager::getCutSceneMode() const {
    return hudLayer && hudLayer->cutSceneMode;
}

void GraphicsManager::setForegroundShaded(bool shaded) {
    if (!foregroundLayer) return;
    setMaterialOfSprites(
        foregroundLayer,
        shaded ? nullptr : engine::Material::shared(engine::programs::get("ForegroundProgram", "foreground.fs")));
}

void GraphicsManager::shake(float seconds) {
    // The later end wins: at time 10 with an end at 13, a request for 1 second leaves 13.
    shakeEndTime = std::max(shakeEndTime, GameObjectManager::getInstance()->gameTime + seconds);
}
