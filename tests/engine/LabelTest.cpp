/*
 * Tests text from line breaking to the drawn picture. Line breaking is compared as lists of
 * characters, while sharpness, outlines and batching are judged from pictures the driver takes of
 * labels on a blue page. The last test compares label sizes to show that a broken font gives way
 * to the default one.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/text/Font.h"
#include "tests/support/GameTest.h"

using namespace engine;

using LabelTest = EngineTest;

TEST_F(LabelTest, BreaksLinesWhereEachScriptAllows) {
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::u32string> lines;
    };
    // A width of 0 sets no limit. A break at a space drops the space, and a word too long for a
    // line is split between characters. The Japanese full stop may not open a line, so it takes
    // the character before it along. In the last case a stray byte and a sequence cut short by z
    // each become U+FFFD, and z itself is kept.
    const Case cases[] = {
        {"", 0, {U""}},
        {"a\n\nb", 0, {U"a", U"", U"b"}},
        {"one two three", 5, {U"one two", U"three"}},
        {"mmmmm", 2.2f, {U"mm", U"mm", U"m"}},
        {"忍者は走る。", 5.5f, {U"忍者は走", U"る。"}},
        {"a\xE5\xBF\x80\x80\xE5z", 0, {U"a\u5FC0\uFFFD\uFFFDz"}},
    };
    for (const Case& each : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakIntoLines(each.text, Font::get(""), each.maxWidth)) {
            lines.push_back(line.characters);
        }
        EXPECT_EQ(lines, each.lines) << each.text;
    }
}

TEST_F(LabelTest, StaysSharpWhenMagnifiedAndKeepsItsOutlineBlack) {
    Label* label = Label::create("I", "", 4);
    label->setOutline(0.25f);
    label->setColor(k_red);
    label->setPosition({240, 160});
    Node* page = ColorLayer::create({0, 0, 255, 255});
    page->addChild(label);
    show(page);
    label->setScale(40);

    int red = 0, black = 0, blended = 0;
    const Image picture = driver->takePicture();
    for (int x = 0; x < picture.width; ++x) {
        const Color4 pixel = picture.at(x, picture.height / 2);
        // Blue at 255 is the bare page. Of the rest, full red is the letter, no red and no blue is
        // the outline, and anything else is a blend at an edge.
        if (pixel.b != 255) ++(pixel.r == 255 ? red : pixel.r + pixel.b == 0 ? black : blended);
    }
    EXPECT_GT(red, 15);
    // The outline of 0.25 magnified 40 times is 10 pixels wide, and the row crosses it on both
    // sides of the letter.
    EXPECT_NEAR(black, 20, 4);
    EXPECT_LE(blended, 8);
}

TEST_F(LabelTest, LabelsInARowAreOneDrawCallThatShowsEachLatestText) {
    const auto picture = [&](const std::vector<std::string>& texts, bool edited) {
        Node* page = ColorLayer::create({0, 0, 255, 255});
        std::vector<Label*> labels;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            labels.push_back(Label::create(edited ? "first" : texts[i], "", 12));
            labels.back()->setPosition({100.0f, 40.0f + 60.0f * static_cast<float>(i)});
            page->addChild(labels.back());
        }
        show(page);
        if (edited) {
            // Each text outgrows its place, or shrinks within it.
            for (Label* label : labels) label->setString("a much longer text than the first");
            // Draws the long texts, so the final ones replace something that was really on screen.
            driver->takePicture();
            for (std::size_t i = 0; i < texts.size(); ++i) labels[i]->setString(texts[i]);
        }
        return driver->takePicture().pixels;
    };
    const std::vector<std::string> texts{"Pistol", "INFINITE AMMO", "HP", "x"};
    const std::vector<Color4> edited = picture(texts, true);
    // Must be read before the next call of picture, which draws other frames.
    EXPECT_EQ(renderer().getDrawCalls(), 2);
    EXPECT_EQ(edited, picture(texts, false));
}

TEST_F(LabelTest, ABrokenFontIsOneErrorAndTheDefaultFont) {
    writeAsset("broken.ttf", "not a font");
    const Size expected = Label::create("text", "", 12)->getContentSize();
    EXPECT_EQ(Label::create("text", "broken.ttf", 12)->getContentSize(), expected);
    // Even an empty text keeps the line height of the default font.
    EXPECT_EQ(Label::create("", "broken.ttf", 12)->getContentSize().height, expected.height);
    expectError("broken.ttf");
}
