#pragma once

#include "core/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

class FluidRTT;
class GLESRenderer;
class GodRayEffect;
class HudLayer;
class MainLayer;
class MainLayerCamera;
namespace engine {
class Node;
class RenderTexture;
class Sprite;
}

/// Where drawing code finds the nodes of the running level. The game scene fills it, and owns what it registers.
class GraphicsManager : public Singleton<GraphicsManager> {
public:
    ~GraphicsManager() override;

    MainLayer* getMainLayer() const { return mainLayer; }
    /// Also puts the black layer of activeFadeInEffect on it.
    void setMainLayer(MainLayer* layer);

    HudLayer* getHudLayer() const { return hudLayer; }
    void setHudLayer(engine::Weak<HudLayer> layer) { hudLayer = layer; }

    /// The parent of the tiles and of every object's nodes; its space is level pixels.
    engine::Node* getTilesNode() const { return tilesNode; }
    void setTilesNode(engine::Weak<engine::Node> node) { tilesNode = node; }

    engine::Node* getParallaxNode() const { return parallaxNode; }
    void setParallaxNode(engine::Weak<engine::Node> node) { parallaxNode = node; }
    engine::Node* getBkgLayer() const { return bkgLayer; }
    void setBkgLayer(engine::Weak<engine::Node> layer) { bkgLayer = layer; }
    engine::Node* getForegroundLayer() const { return foregroundLayer; }
    void setForegroundLayer(engine::Weak<engine::Node> layer) { foregroundLayer = layer; }

    engine::RenderTexture* getMainRenderTexture() const { return mainRenderTexture; }
    void setMainRenderTexture(engine::Weak<engine::RenderTexture> texture) { mainRenderTexture = texture; }
    engine::RenderTexture* getShadowRenderTexture() const { return shadowRenderTexture; }
    void setShadowRenderTexture(engine::Weak<engine::RenderTexture> texture) { shadowRenderTexture = texture; }
    FluidRTT* getFluidRenderTexture() const { return fluidRenderTexture; }
    void setFluidRenderTexture(engine::Weak<FluidRTT> texture) { fluidRenderTexture = texture; }

    /// The full-screen sprite that shows the main render texture.
    engine::Sprite* getMainSprite() const { return mainSprite; }
    void setMainSprite(engine::Weak<engine::Sprite> sprite) { mainSprite = sprite; }

    GodRayEffect* getGodRaysEffect() const { return godRaysEffect; }
    void setGodRaysEffect(GodRayEffect* effect) { godRaysEffect = effect; }
    GLESRenderer* getDebugRenderer() const { return debugRenderer; }
    void setDebugRenderer(GLESRenderer* renderer) { debugRenderer = renderer; }
    MainLayerCamera* getCamera() const { return camera; }
    void setCamera(MainLayerCamera* value) { camera = value; }

    const engine::Color4F& getBkgColor() const { return bkgColor; }
    void setBkgColor(const engine::Color4F& color) { bkgColor = color; }
    float getLevelZoom() const { return levelZoom; }
    void setLevelZoom(float zoom) { levelZoom = zoom; }

    /// Goes from black to the scene in that time.
    void activeFadeInEffect(float seconds);

    /// The HUD's letterbox bars.
    void setCutSceneMode(bool on);
    bool getCutSceneMode() const;

    /// Whether the foreground tiles take the level's light, or are drawn as they are.
    void setForegroundShaded(bool shaded);

    /// Makes the camera shake for at least that long from now.
    void shake(float seconds = 1.0f);

    float shakeEndTime = 0.0f;       ///< in game time
    bool smallShakeRequest = false;  ///< asks the camera for a single jolt

private:
    engine::Weak<MainLayer> mainLayer;
    engine::Weak<HudLayer> hudLayer;
    engine::Weak<engine::Node> tilesNode;
    engine::Weak<engine::Node> parallaxNode;
    engine::Weak<engine::Node> bkgLayer;
    engine::Weak<engine::Node> foregroundLayer;
    engine::Weak<engine::RenderTexture> mainRenderTexture;
    engine::Weak<engine::RenderTexture> shadowRenderTexture;
    engine::Weak<FluidRTT> fluidRenderTexture;
    engine::Weak<engine::Sprite> mainSprite;
    engine::Ref<engine::Node> fadeLayer;
    GodRayEffect* godRaysEffect = nullptr;
    GLESRenderer* debugRenderer = nullptr;
    MainLayerCamera* camera = nullptr;
    engine::Color4F bkgColor{0.0f, 0.0f, 0.0f, 1.0f};
    float levelZoom = 1.0f;
};
