/*
 * Steps a depth through a shared noise volume and paints the slice there as one quad. The update
 * moves the depth, and the draw hands it to the material just before queuing the quad.
 */
#include "graphics/noise/NoiseTexture.h"

#include <cmath>

#include "engine/render/Renderer.h"

using namespace engine;

NoiseTexture::NoiseTexture(Size size, NoiseVolume* noiseVolume, const std::string& fragmentFile)
    : volume(noiseVolume), material(Material::create(programs::get(fragmentFile, fragmentFile, "noiseShader.vsh"))) {
    setContentSize(size);
    material->set("u_textureColor", textures::get("perlin.png"));
    material->set("u_scale", 1.0f);
    material->set("u_offset", Vec2{});
    scheduleUpdate();
}

void NoiseTexture::update(float dt) {
    // The remainder keeps the depth below one pass, and the jump back does not show because the
    // volume tiles.
    progress = std::fmod(progress + dt * speed, 1.0);
}

void NoiseTexture::draw(Renderer& renderer, const Mat4& transform) {
    const Size size = getContentSize();
    volume->bindSlices(*material, progress);
    // Texture coordinates follow the aspect ratio, so the noise is not stretched: 200 by 100 spans
    // 2 by 1.
    const Quad quad = makeQuad({{}, size}, {{}, {size.width / size.height, 1.0f}}, {});
    renderer.addQuad({nullptr, material, k_blendOff, getGlobalZOrder()}, quad, transform);
}
