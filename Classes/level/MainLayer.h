#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "level/MainLayerCamera.h"

class FluidRTT;
class GLESRenderer;
class HudLayer;
class Item;
class LevelLoader;
class ShadowRTT;
namespace engine {
class Material;
class RenderTexture;
class Sprite;
class TileMap;
}

/// One way to show the level's picture: with the liquids laid on it, and without them, for while not a drop shows.
struct ScreenLook {
    engine::Ref<engine::Material> wet;
    engine::Ref<engine::Material> dry;
};

/// The game scene. It builds a level, runs it, and shows it through one sprite that adds the light and the liquids.
class MainLayer : public engine::Layer {
public:
    enum GAME_STATES : int { PLAYING, GAME_OVER, MISSION_COMPLETED, RESULTS };

    /// An empty level name continues the saved campaign. A level that cannot be opened gives the main menu instead.
    static engine::Scene* scene(const std::string& level, const std::string& spawnName, bool keepPosition,
                                const b2Vec2& position);
    /// Null when the level cannot be opened.
    static MainLayer* create(const std::string& level, const std::string& spawnName, bool keepPosition,
                             const b2Vec2& position);
    MainLayer(engine::TileMap* map, const std::string& spawnName, bool keepPosition, const b2Vec2& position);
    ~MainLayer() override;

    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;
    void setState(GAME_STATES newState);
    GAME_STATES getState() const { return state; }

    /// While both are on, thermal vision shows.
    void activeGodRays(bool on);
    void activeThermalVision(bool on);
    void setBkg(const std::string& back, const std::string& front);
    /// Levels 1 to 5 each leave out a group of effects, to find out what it costs; any other shows all.
    void setVisualLevel(int level);

    void onPlayerEquip(Item* item, bool equipped);
    void onPlayerVisits(Room* room);

private:
    void createRenderTargets();
    void createMainSprite();
    void registerNodes();
    void createFluidTexture();
    void prepareBackgrounds(const LevelLoader& loader);
    void addBackground(const LevelLoader& loader);
    void addTileLayers(const LevelLoader& loader);
    void addWeather();
    void addFlash();
    void startCamera();

    void enterState(GAME_STATES entered);
    void updatePlaying();
    void updateGameOver();
    void flashAfterExplosion(float dt);
    void setOnAllMaterials(const std::string& uniform, const engine::RenderTexture& source);
    void chooseMaterial();

    MainLayerCamera camera;
    std::unique_ptr<GLESRenderer> renderer;
    engine::Ref<HudLayer> hud;
    engine::Ref<engine::RenderTexture> mainRenderTexture;
    engine::Ref<ShadowRTT> shadowRenderTexture;
    engine::Ref<FluidRTT> fluidRenderTexture;
    engine::Ref<engine::Node> tilesNode;
    engine::Ref<engine::Node> bkgLayer;
    engine::Ref<engine::Node> farBackground;
    engine::Ref<engine::Node> alphaClearer;
    engine::Ref<engine::Node> parallaxNode;
    /// The front pictures of the level and its rooms, traced on the workers, by name.
    std::unordered_map<std::string, std::shared_future<engine::SpriteMesh>> tracedFronts;
    engine::Ref<engine::Node> backgroundTiles;
    engine::Ref<engine::Sprite> mainSprite;
    engine::Ref<engine::Sprite> flashSprite;
    ScreenLook plainLook;
    ScreenLook godRaysLook;
    ScreenLook thermalLook;

    GAME_STATES state = PLAYING;
    float stateTime = 0.0f;
    float timeSinceExplosionSound = 0.0f;
    bool gameOverEffectStarted = false;
    bool roomZoomPending = true;
    bool godRaysOn = false;
    bool thermalVisionOn = false;
    Events::Subscription playerEquips;
    Events::Subscription playerVisits;
};
