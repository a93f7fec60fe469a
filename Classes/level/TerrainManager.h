#pragma once

#include <box2d/b2_math.h>

#include <list>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Ref.h"

class b2Body;
class Box2DSprite;

/// Shows one static body in the level for as long as it lives.
class TerrainRenderer : NonCopiable {
public:
    TerrainRenderer(b2Body* body, const std::string& picture, int z, float textureScale);
    /// A black shape, lined with pictures along its edge.
    TerrainRenderer(b2Body* body, const std::vector<b2Vec2>& edge, const std::vector<std::string>& edgePictures, int z,
                    float textureScale);
    ~TerrainRenderer();

private:
    void place(Box2DSprite* bodySprite, const b2Body& body, int z);

    engine::Ref<Box2DSprite> sprite;
};

/// The ground that is drawn as shapes instead of tiles. The physics world owns the bodies.
class TerrainManager : public Singleton<TerrainManager> {
public:
    void addTerrainBody(b2Body* body);
    void addTerrainBody(b2Body* body, const std::vector<b2Vec2>& edge);
    const std::vector<b2Body*>& getTerrainBodies() const { return terrainBodies; }

    std::string texture = "terrain0.png";  // of the bodies without an edge that are added from now on

private:
    std::vector<b2Body*> terrainBodies;
    std::list<TerrainRenderer> renderers;
};
