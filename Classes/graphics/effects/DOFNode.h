#pragma once

#include "engine/scene/Sprite.h"

/// A picture that can go out of focus: it blends into a blurred twin.
class DOFNode : public engine::Sprite {
public:
    static constexpr int k_tag = 201;

    /// With `polygon`, only the part that the blurred picture covers is filled.
    static DOFNode* create(const std::string& sharpFile, const std::string& blurredFile, bool polygon = false) {
        return engine::make<DOFNode>(sharpFile, blurredFile, polygon);
    }
    DOFNode(const std::string& sharpFile, const std::string& blurredFile, bool polygon);

    /// 0 is sharp, 1 (as at first) fully blurred.
    void changeDOF(float blur);
};
