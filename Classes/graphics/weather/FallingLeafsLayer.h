#pragma once

#include <vector>

#include "engine/scene/Layer.h"

/// A leaf that tumbles along on the wind, rising and sinking, until it is removed.
class LeafSprite : public engine::Node {
public:
    static LeafSprite* create() { return engine::make<LeafSprite>(); }

    /// Negative is to the left.
    void setSpeed(float value) { speed = value; }
    void startMovement();
    void removeLeaf() { removeFromParent(); }

private:
    void setImage();
    void createVerticalMotion();

    float speed = 2.0f;
};

/// Wind: gusts to the left that keep a few leaves in the air.
class FallingLeafsLayer : public engine::Layer {
public:
    static FallingLeafsLayer* create() { return engine::make<FallingLeafsLayer>(); }
    FallingLeafsLayer();

    void update(float dt) override;

private:
    void createWind();
    void addLeaf(float x);
    float getShortfall() const;

    std::vector<engine::Ref<LeafSprite>> leaves;
};
