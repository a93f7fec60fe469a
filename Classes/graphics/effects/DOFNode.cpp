/*
 * Hands a sharp picture and its blurred twin to a shader, along with the share of the blur.
 */
#include "graphics/effects/DOFNode.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float k_outlineAlpha = 0.05f;
}

DOFNode::DOFNode(const std::string& sharpFile, const std::string& blurredFile, bool polygon)
    : Sprite(textures::get(sharpFile)) {
    // The low alpha limit keeps the faint rim of the blurred picture inside the mesh.
    if (polygon) setMesh(SpriteMesh::trace(blurredFile, k_outlineAlpha));
    setTag(k_tag);
    setMaterial(Material::create(programs::get("DepthOfField", "dof.fs")));
    getMaterial()->set("u_blurredTex", textures::get(blurredFile));
    changeDOF(1.0f);
}

void DOFNode::changeDOF(float blur) {
    getMaterial()->set("u_opacity", std::clamp(blur, 0.0f, 1.0f));
}
