#pragma once

#include "engine/scene/Layer.h"

/// Makes what lies under it look like an old monitor: scan lines, dark corners and a rolling bar.
class CRTEffect : public engine::Layer {
public:
    static CRTEffect* create() { return engine::make<CRTEffect>(); }
    CRTEffect();
    /// Starts decoding its pictures.
    static void prefetch();

private:
    void addScreen(const engine::Rect& area);
    void addRollingBar(const engine::Rect& area);
};
