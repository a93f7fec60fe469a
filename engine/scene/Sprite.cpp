/*
 * Turns a picture, its flips, tint and optional mesh into quads for the renderer. The setters for
 * texture and texture part go through setFrame(), so the frame and the content size change
 * together, and draw() builds one quad from them with getQuad(). With a mesh, that quad is cut
 * into the mesh's parts, so that the empty areas of the picture are not filled. The frame is never
 * null once a constructor has run, and the other methods rely on that.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {
constexpr int k_traceStrips = 32;
constexpr int k_traceMargin = 1;  // pixels, so that filtering does not cut the edge

// 255 leaves the other factor as it is; 128 times 128 gives 64, rounded down.
Color4 multiply(Color4 a, Color4 b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// The first and one past the last row that shows anything between two columns; equal when none does.
std::pair<int, int> visibleRows(const Image& image, int left, int right, float alphaThreshold) {
    // Looks one column beyond each side, since filtering carries a neighbour's ink into this
    // strip. A threshold of 0.5 counts alpha 128 and up.
    const auto shows = [&](int y) {
        for (int x = std::max(left - k_traceMargin, 0); x < std::min(right + k_traceMargin, image.width); ++x) {
            if (image.at(x, y).a > alphaThreshold * 255.0f) return true;
        }
        return false;
    };
    int top = 0;
    int bottom = image.height;
    while (top < bottom && !shows(top)) ++top;
    while (top < bottom && !shows(bottom - 1)) --bottom;
    if (top == bottom) return {};
    // Ink in rows 10 to 19 of a 64-row picture gives 9 and 21: the margin is added at both ends
    // and held within the picture.
    return {std::max(top - k_traceMargin, 0), std::min(bottom + k_traceMargin, image.height)};
}

Vertex vertexWithin(const Quad& quad, Vec2 fraction, bool flippedX, bool flippedY) {
    const Vec2 at{flippedX ? 1.0f - fraction.x : fraction.x, flippedY ? 1.0f - fraction.y : fraction.y};
    const auto between = [&](Vec2 low, Vec2 high) {
        return Vec2{std::lerp(low.x, high.x, at.x), std::lerp(low.y, high.y, at.y)};
    };
    return {between(quad[0].position, quad[3].position), between(quad[0].texCoord, quad[3].texCoord), quad[0].color};
}
}

// Upright strips, each as tall as what shows in it.
SpriteMesh SpriteMesh::trace(const std::string& file, float alphaThreshold) {
    return trace(Image::load(file).value_or(Image()), alphaThreshold);
}

SpriteMesh SpriteMesh::trace(const Image& image, float alphaThreshold) {
    SpriteMesh mesh;
    for (int strip = 0; strip < k_traceStrips; ++strip) {
        // Dividing last leaves no gaps between strips: at 100 pixels wide, strip 1 spans columns 3
        // to 6 and strip 2 starts at 6. Pictures narrower than 32 pixels give some strips no
        // columns, and those are skipped.
        const int left = image.width * strip / k_traceStrips;
        const int right = image.width * (strip + 1) / k_traceStrips;
        const auto [top, bottom] = visibleRows(image, left, right, alphaThreshold);
        if (left == right || top == bottom) continue;
        for (float y : {bottom, top}) {
            // Image rows count downwards and mesh fractions upwards, hence the subtraction from
            // one.
            for (float x : {left, right}) mesh.points.push_back({x / image.width, 1.0f - y / image.height});
        }
    }
    return mesh;
}

SpriteMesh SpriteMesh::covering(std::span<const Rect> parts) {
    SpriteMesh mesh;
    for (const Rect& part : parts) {
        for (float y : {part.minY(), part.maxY()}) {
            for (float x : {part.minX(), part.maxX()}) mesh.points.push_back({x, y});
        }
    }
    return mesh;
}

Sprite::Sprite() : Sprite(textures::blank()) {}

Sprite::Sprite(Texture* texture) {
    setAnchorPoint(k_anchorCenter);
    setTexture(texture);
}

Sprite::Sprite(SpriteFrame* firstFrame) {
    setAnchorPoint(k_anchorCenter);
    // A null frame must still end in a blank one, because setFrame() would leave the member null.
    firstFrame ? setFrame(firstFrame) : setTexture(nullptr);
}

void Sprite::setFrame(SpriteFrame* newFrame) {
    if (!newFrame) return;
    frame = newFrame;
    setContentSize(frame->getSize());
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) texture = textures::blank();
    setFrame(make<SpriteFrame>(texture, Rect{{}, texture->getPixelSize()}));
}

void Sprite::setTextureRect(const Rect& points) {
    // Frames are cut in pixels: at a content scale of 2, a part of 10 by 10 points is 20 by 20
    // pixels.
    setFrame(make<SpriteFrame>(getTexture(), Rect{points.origin * contentScale(), points.size * contentScale()}));
}

Rect Sprite::getTextureRect() const {
    return {frame->getPixelRect().origin / contentScale(), frame->getSize()};
}

Quad Sprite::getQuad() const {
    Rect uv = frame->getUvRect();
    // A negative size makes the coordinates run backwards: from 0.2 to 0.6 becomes a start of 0.6
    // and a width of -0.4.
    if (flippedX) uv = {{uv.maxX(), uv.minY()}, {-uv.size.width, uv.size.height}};
    if (flippedY) uv = {{uv.minX(), uv.maxY()}, {uv.size.width, -uv.size.height}};
    Quad quad = makeQuad({{}, getContentSize()}, uv, premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    for (std::size_t i = 0; cornerColors && i < quad.size(); ++i) {
        quad[i].color = multiply(quad[i].color, (*cornerColors)[i]);
    }
    return quad;
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
    // Zero opacity premultiplies to zero in each channel, which adds nothing in the premultiplied
    // blend. Another blend or a material may still change the screen, so those are drawn.
    const bool leavesNoTrace = getDisplayedOpacity() == 0 && !material && blend == k_blendPremultiplied;
    if (leavesNoTrace || (!material && getTexture() == textures::blank())) return;
    const Quad quad = getQuad();
    if (!mesh) return renderer.addQuad(getPaint(), quad, transform);

    const Paint paint = getPaint();
    // Adding to the index, not subtracting from the size, keeps an empty mesh from wrapping round;
    // leftover points short of four are ignored.
    for (std::size_t first = 0; first + 3 < mesh->points.size(); first += 4) {
        Quad part;
        for (std::size_t corner = 0; corner < part.size(); ++corner)
            part[corner] = vertexWithin(quad, mesh->points[first + corner], flippedX, flippedY);
        renderer.addQuad(paint, part, transform);
    }
}

}
