#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct Image;
class Texture;
class TexturePage;

/// A small picture's place in a texture that it shares with others, so that such pictures drawn one after another
/// share a draw call. Filtering reads the picture there as it would read a texture of its own. The place is given
/// up when it is destroyed or cleared.
class PagePlace {
public:
    PagePlace() = default;
    PagePlace(const PagePlace&) = delete;
    PagePlace& operator=(const PagePlace&) = delete;
    ~PagePlace();

    /// Copies the picture into a shared texture, into the place that it has while that is large enough. False, with
    /// no place, when the picture is too large to share.
    bool hold(const Image& image);
    void clear();

    /// Null while it holds no picture.
    const Texture* getTexture() const;
    /// Where its picture lies in the texture, as fractions of the texture from its top left.
    Rect getUvRect() const;

private:
    Ref<TexturePage> page;
    int shelf = 0;
    int left = 0;  // texels from the texture's left
    int width = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

}
