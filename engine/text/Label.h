#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/TexturePage.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Texture;
struct Image;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A UTF-8 text in a TrueType font, anchored at its centre, white until it is given a colour.
/// It is rasterised for the scale at which it is shown, and is one line high even when empty. A small one shares a
/// texture with others, so that labels drawn one after another are one draw call.
class Label : public Node {
public:
    /// The font size is in points. A box's width wraps the text; a side of 0 takes the text's own measure.
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize, Size box = {},
                         TextAlign align = TextAlign::Left, VerticalAlign verticalAlign = VerticalAlign::Top) {
        return make<Label>(text, fontFile, fontSize, box, align, verticalAlign);
    }
    Label(std::string text, const std::string& fontFile, float fontSize, Size box = {},
          TextAlign align = TextAlign::Left, VerticalAlign verticalAlign = VerticalAlign::Top);

    /// Costs nothing when the text is the same.
    void setString(const std::string& value);
    const std::string& getString() const { return text; }
    void setDimensions(Size value);
    Size getDimensions() const { return box; }
    void setAlignment(TextAlign value);
    /// A black line of this many points around the letters; it does not count in the content size.
    void setOutline(float points);
    int getLineCount() const { return static_cast<int>(lines.size()); }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    void layOut();
    Size getTextSize() const;
    Rect getInkRect() const;
    void chooseDensity(float shownDensity);
    void rasterize();
    void paintGlyphs(Image& image, int stroke, std::uint8_t brightness) const;

    std::string text;
    Font& font;
    float fontSize;
    Size box;
    TextAlign align;
    VerticalAlign verticalAlign;
    float outline = 0.0f;
    std::vector<TextLine> lines;
    PagePlace place;
    Ref<Texture> texture;  // its own, for a picture too large to share
    Size pictureSize;      // in pixels
    float density = 0.0f;  // the texture's pixels to a point of the label
    float lastShownDensity = 0.0f;
    std::uint64_t lastShownFrame = 0;
    bool atRest = false;  // shown at the same density in the last two frames that drew it
    bool textureStale = true;
};

}
