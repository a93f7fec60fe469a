#pragma once

#include "engine/scene/Sprite.h"
#include "graphics/beams/BoltTree.h"

/// Draws a bolt as one mesh that glows around every segment.
class LightningBoltSprite : public engine::Sprite {
public:
    LightningBoltSprite(float meshWidth, float maxBranchAngle);

    /// Points of the parent's space. Moves the bolt that there is.
    void setStartAndEnd(engine::Vec2 start, engine::Vec2 end);
    void genLighting();
    void doJitter();
    const BoltTree& getTree() const { return tree; }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    void genMesh();

    BoltTree tree;
    std::vector<engine::Quad> quads;
    float meshWidth;
};

/// A flash of lightning between two points.
class LightningBoltNode : public engine::Node {
public:
    /// The angle is in degrees.
    static LightningBoltNode* create(bool loop, float meshWidth, float flashDuration, float maxBranchAngle) {
        return engine::make<LightningBoltNode>(loop, meshWidth, flashDuration, maxBranchAngle);
    }
    LightningBoltNode(bool loop, float meshWidth, float flashDuration, float maxBranchAngle);

    /// Loads the picture and the shader ahead of the first bolt.
    static void preload();

    /// Grows a bolt between two points of the node's space.
    void init(engine::Vec2 from, engine::Vec2 to);
    /// Fades the bolt; then it strikes again if it loops, and otherwise the node removes itself.
    void runFlashAction();

    void setStartAndEnd(engine::Vec2 from, engine::Vec2 to);
    engine::Vec2 getStart() const { return start; }
    engine::Vec2 getEnd() const { return end; }
    LightningBoltSprite* getLBSprite1() const { return sprite; }

private:
    engine::Ref<LightningBoltSprite> sprite;
    engine::Vec2 start;
    engine::Vec2 end;
    float flashDuration;
    bool loop;
};
