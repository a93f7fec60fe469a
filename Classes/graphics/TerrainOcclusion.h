#pragma once

#include <optional>

#include "engine/base/Weak.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {
class TileLayer;
}

/// Spares the rasteriser the pixels that a tile layer, drawn later in the same pass, will paint over. Where the
/// layer's wholly opaque tiles stand, it writes the depth buffer alone, and it leaves the depth test on for what is
/// drawn after it, so that those pixels are never shaded; the layer switches the test off as it starts to draw.
/// Until then, what is queued is also kept out of the rasteriser's tiles that the cover hides wholly.
/// It stands at its parent's origin, before the hidden drawing, in a render texture with a depth buffer; the layer is
/// a descendant of the same parent.
class TerrainOcclusion : public engine::Node {
public:
    /// Reads the layer's tilesets back from the GPU: as the level loads.
    static TerrainOcclusion* create(engine::TileLayer* terrain) { return engine::make<TerrainOcclusion>(terrain); }
    explicit TerrainOcclusion(engine::TileLayer* terrain);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    /// The layer's transform as its visit will make it, or nothing while it is hidden.
    std::optional<engine::Mat4> findLayerTransform(const engine::Mat4& parentTransform) const;
    /// Whether the layer paints over all that lies behind its opaque tiles.
    bool hidesBehindItsTiles() const;

    engine::Weak<engine::TileLayer> layer;
    engine::Ref<engine::Material> cover;
    engine::Ref<engine::Node> coverWriting;
    engine::Ref<engine::Node> hiddenTesting;
};
