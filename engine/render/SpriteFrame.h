#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture.
class SpriteFrame : public Counted {
public:
    SpriteFrame(Texture* frameTexture, Rect pixels) : texture(frameTexture), pixelRect(pixels) {}

    Texture* getTexture() const { return texture; }
    /// In pixels from the texture's top left.
    const Rect& getPixelRect() const { return pixelRect; }
    /// In texture coordinates; its origin is the picture's top left.
    Rect getUvRect() const;
    /// In points.
    Size getSize() const;

private:
    Ref<Texture> texture;
    Rect pixelRect;
};

/// Frames shown one after another.
class Animation : public Counted {
public:
    explicit Animation(float secondsPerFrame) : delay(secondsPerFrame) {}

    /// A null frame is ignored.
    void addFrame(SpriteFrame* frame);
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames; }
    float getDelay() const { return delay; }
    float getDuration() const { return delay * static_cast<float>(frames.size()); }

private:
    std::vector<Ref<SpriteFrame>> frames;
    float delay;
};

/// The frame cache. An atlas is a property list: "texture" names a picture beside it, "frames" maps each name to
/// [x, y, width, height] in pixels from the top left, and "smooth" asks for linear filtering in place of nearest.
namespace frames {

/// Costs nothing when all of the atlas's frames are there already.
void addAtlas(const std::string& file);
/// Reads the atlas now and starts decoding its picture on another thread, for a later addAtlas().
void prefetchAtlas(const std::string& file);
/// Null, and logged, when there is no such frame.
SpriteFrame* get(const std::string& name);
bool has(const std::string& name);
/// Drops the frames that nothing else holds.
void purgeUnused();
/// Drops every frame and animation, whose pictures live in the GL context that is ending.
void releaseAll();

}

/// The animation cache.
namespace animations {

void add(const std::string& name, Animation* animation);
/// Null, and logged, when there is no such animation.
Animation* get(const std::string& name);
bool has(const std::string& name);
/// Drops the animations that nothing else holds, so that their frames and pictures can go too.
void purgeUnused();

}
}
