#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// Bends a grid node so that its picture bulges around a centre. The shape does not change with time, and stays.
class BarrelEffect : public engine::Action {
public:
    struct GridSize {
        int columns;
        int rows;
    };

    /// The extent is kept for the caller and does not change the shape.
    static BarrelEffect* create(float seconds, GridSize grid, engine::Vec2 centre, engine::Vec2 extent) {
        return engine::make<BarrelEffect>(seconds, grid, centre, extent);
    }
    BarrelEffect(float seconds, GridSize grid, engine::Vec2 centre, engine::Vec2 extent)
        : Action(seconds), grid(grid), centre(centre), extent(extent) {}

    BarrelEffect* clone() const { return create(duration, grid, centre, extent); }
    void setPosition(engine::Vec2 point);

    /// The node must be an engine::GridNode.
    void start(engine::Node* node) override;
    void update(float progress) override;

private:
    GridSize grid;
    engine::Vec2 centre;
    engine::Vec2 extent;
    bool dirty = true;
};
