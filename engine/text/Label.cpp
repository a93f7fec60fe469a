/*
 * Lays text out in ems, paints it into one grey picture and draws that as a single tinted quad.
 * Changes to the text or box go through layOut(), while alignment and outline only mark the
 * picture stale. On each visible draw, chooseDensity() picks the pixels per point, rasterize()
 * repaints if the picture is stale, and the quad is sized from the picture's real pixels.
 * getInkRect() and paintGlyphs() must use the same margins, or the text shifts within its quad.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float k_overhang = 0.2f;        // ems that ink may reach beyond its line
constexpr float k_maxPixelSize = 256.0f;  // of an em
constexpr float k_maxTextureSide = 2048.0f;
// While its scale changes a label is stretched by up to this factor, so as not to be rasterised every frame.
constexpr float k_maxStretch = 1.6f;

/// How much of the spare room lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the enumerators counting 0, 1, 2 from the leading side, which gives 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2.0f;
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

void paint(Image& image, const Glyph& glyph, int penX, int baseline, std::uint8_t brightness) {
    const int left = penX + glyph.left;
    const int top = baseline - glyph.top;
    const int right = std::min(left + glyph.width, image.width);
    // Glyphs may stick out of the picture, so rows and columns are clipped to it while the source
    // index still counts from the glyph's own corner.
    for (int y = std::max(top, 0); y < std::min(top + glyph.height, image.height); ++y) {
        const std::uint8_t* source = glyph.coverage.data() + (y - top) * glyph.width;
        Color4* row = image.pixels.data() + y * image.width;
        for (int x = std::max(left, 0); x < right; ++x) {
            const int ink = source[x - left];
            if (ink == 0) continue;
            // The picture holds premultiplied colour. White ink of 128 over an opaque black
            // outline gives grey 128 and alpha 128 + 127 = 255, so no gap opens between fill and
            // outline.
            const auto grey = static_cast<std::uint8_t>((brightness * ink + row[x].r * (255 - ink)) / 255);
            row[x] = {grey, grey, grey, static_cast<std::uint8_t>(ink + row[x].a * (255 - ink) / 255)};
        }
    }
}

/// The transform, nudged so that the corner falls between the window's pixels.
Mat4 snapped(const Mat4& transform, Vec2 corner) {
    const Vec2 world = transformPoint(transform, corner);
    const Vec2 pixel = stage().pointToPixel(world);
    // The shift is applied after the transform, in world space, and is at most half a pixel on
    // each axis.
    return translation(stage().pixelToPoint({std::round(pixel.x), std::round(pixel.y)}) - world) * transform;
}

}

Label::Label(std::string text, const std::string& fontFile, float fontSize, Size box, TextAlign align,
             VerticalAlign verticalAlign)
    : text(std::move(text)),
      font(Font::get(fontFile)),
      fontSize(std::max(fontSize, 1.0f)),
      box(box),
      align(align),
      verticalAlign(verticalAlign) {
    setAnchorPoint(k_anchorCenter);
    layOut();
}

void Label::setString(const std::string& value) {
    // An unchanged text keeps its lines and its picture, so setting it every frame costs little.
    if (value == text) return;
    text = value;
    layOut();
}

void Label::setDimensions(Size value) {
    box = value;
    layOut();
}

void Label::setAlignment(TextAlign value) {
    align = value;
    // Line breaks and sizes do not depend on the alignment; only the pen positions in the picture
    // do.
    textureStale = true;
}

void Label::setOutline(float points) {
    outline = points;
    textureStale = true;
}

void Label::layOut() {
    // The font measures in ems, so the box width is converted; the constructor's minimum font size
    // of 1 keeps this division sound.
    lines = breakIntoLines(text, font, box.width / fontSize);
    const Size own = getTextSize();
    // A box side of 0 takes the text's own extent.
    setContentSize({box.width > 0.0f ? box.width : own.width, box.height > 0.0f ? box.height : own.height});
    textureStale = true;
}

Size Label::getTextSize() const {
    // Needs at least one line, for an empty text too, since the result is dereferenced unchecked.
    const float widest = std::ranges::max_element(lines, {}, &TextLine::width)->width;
    return Size{widest, font.getLineHeight() * static_cast<float>(lines.size())} * fontSize;
}

Rect Label::getInkRect() const {
    const Size own = getTextSize();
    const Vec2 spare = getContentSize().toVec2() - own.toVec2();
    const float margin = outline + k_overhang * fontSize;
    // A text 60 wide, centred in a box of 100, has 40 to spare and starts at 20; font size 10 and
    // outline 1 give a margin of 3, so the ink starts at 17 and is 66 wide. The vertical share is
    // reversed because y counts upwards.
    return {{spare.x * leadingShare(align) - margin, spare.y * (1.0f - leadingShare(verticalAlign)) - margin},
            {own.width + 2.0f * margin, own.height + 2.0f * margin}};
}

void Label::chooseDensity(float shownDensity) {
    const Size ink = getInkRect().size;
    // Density is in pixels per point: at font size 20 the em limit allows 12.8, and a long line
    // may be held lower by the texture limit.
    const float wanted =
        std::min({shownDensity, k_maxPixelSize / fontSize, k_maxTextureSide / std::max(ink.width, ink.height)});
    // Whether the label rests is a matter of frames: another draw in the same frame, such as a picture's, tells
    // nothing new.
    if (const std::uint64_t frame = clock::frameNumber(); std::exchange(lastShownFrame, frame) != frame) {
        // Resting means that two frames in which the label was drawn wanted exactly the same
        // density.
        atRest = std::exchange(lastShownDensity, wanted) == wanted;
    }
    // At density 2, a moving label is repainted once it wants more than 3.2 or less than 1.25. A
    // resting one is repainted for the slightest difference, so that it ends up sharp.
    if (wanted > density * k_maxStretch || density > wanted * k_maxStretch || (atRest && wanted != density)) {
        density = wanted;
        textureStale = true;
    }
}

void Label::rasterize() {
    const Size pixels = getInkRect().size * density;
    // The extra pixel makes room for the rounding of sizes and pen positions.
    Image image{rounded(pixels.width) + 1, rounded(pixels.height) + 1, {}};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, {0, 0, 0, 0});
    // The black outline goes first so that the white fill covers its inner part. It is at least
    // one pixel wide, or a thin one would vanish at low density.
    if (outline > 0.0f) paintGlyphs(image, std::max(1, rounded(outline * density)), 0);
    paintGlyphs(image, 0, 255);

    pictureSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
    // Exactly one of the two holds the picture: a null texture tells draw() to take it from place.
    if (place.hold(image)) {
        texture = nullptr;
    } else if (texture) {
        texture->setImage(image);
    } else {
        texture = make<Texture>(image);
    }
    textureStale = false;
}

void Label::paintGlyphs(Image& image, int stroke, std::uint8_t brightness) const {
    const float em = fontSize * density;
    const float margin = outline * density + k_overhang * em;
    const float widest = getTextSize().width * density;
    float baseline = margin + font.getAscent() * em;
    for (const TextLine& line : lines) {
        // Shorter lines are shifted against the widest one, not against the box, which
        // getInkRect() accounts for.
        float pen = margin + (widest - line.width * em) * leadingShare(align);
        for (const char32_t character : line.characters) {
            // Only the painted position is rounded. The pen keeps its fraction, so errors do not
            // add up along a line, and the outline and fill passes land on the same spots.
            paint(image, font.getGlyph(character, rounded(em), stroke), rounded(pen), rounded(baseline), brightness);
            pen += font.getAdvance(character) * em;
        }
        baseline += font.getLineHeight() * em;
    }
}

void Label::draw(Renderer& renderer, const Mat4& transform) {
    // The length of the transformed y axis is the label's scale, so this is window pixels per
    // point of the label.
    const float shownDensity = Vec2{transform[1].x, transform[1].y}.length() * stage().getPixelsPerPoint();
    const Rect ink = getInkRect();
    if (text.empty() || getDisplayedOpacity() == 0 || shownDensity * fontSize < 1.0f) return;
    if (!transformRect(transform, ink).intersects(renderer.getView())) return;

    chooseDensity(shownDensity);
    if (textureStale) rasterize();

    const Size size = pictureSize / density;
    // The picture is rounded, so its size differs a little from the ink's: 24.2 points at density
    // 2 become 49 pixels, or 24.5 points. Aligning the top edges keeps the text in place, as
    // glyphs are painted from the top.
    const Rect area{{ink.minX(), ink.maxY() - size.height}, size};
    const Color4 tint = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    const Texture* picture = texture ? texture.get() : place.getTexture();
    const Rect uv = texture ? Rect{{}, {1.0f, 1.0f}} : place.getUvRect();
    // Snapping pays only when one picture pixel covers one window pixel; a stretched label would
    // merely jitter as it moves.
    renderer.addQuad({.texture = picture, .globalZ = getGlobalZOrder()}, makeQuad(area, uv, tint),
                     density == shownDensity ? snapped(transform, area.origin) : transform);
}

}
