/*
 * Draws small scenes of coloured blocks through the whole renderer and compares single pixels,
 * draw calls or reported errors with what they should be. The fixture starts an engine with a
 * window of 1280 by 720 and shows an empty root node, to which a test adds its own nodes.
 * Positions are in design units, of which 480 fit across the window, while a picture read back is
 * addressed in pixels with row 0 at the top. Helper nodes reach cases that ordinary sprites do
 * not, such as very large batches and passes inside a pass. Later tests cover specimens, a restart
 * of the engine, and how pictures, atlases and shaders are loaded, purged or fail.
 */
#include "engine/platform/Files.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Specimens.h"
#include "engine/scene/Stage.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {
constexpr Color4 k_opaqueRed{255, 0, 0, 255};
constexpr Color4 k_opaqueGreen{0, 255, 0, 255};
constexpr Color4 k_opaqueBlue{0, 0, 255, 255};
constexpr Color4 k_opaqueBlack{0, 0, 0, 255};

// Stretches a picture of one pixel over the rectangle. The position is the rectangle's centre, so
// a child block counts its rectangle from the lower left corner of its parent.
Sprite* block(Color4 color, Rect rect) {
    Sprite* sprite = Sprite::create(make<Texture>(Image{1, 1, {color}}));
    sprite->setContentSize(rect.size);
    sprite->setPosition(rect.center());
    return sprite;
}

/// Queues many quads of one paint at one place, and then one more somewhere else.
class QuadPile : public Node {
public:
    QuadPile(int count, Rect pile, Rect last) : count(count), pile(pile), last(last) {}

    void draw(Renderer& renderer, const Mat4& transform) override {
        const Paint paint{};  // the vertex colour alone
        // All quads share one paint and so can go into one batch, which makes the pile run up
        // against the size limit of a batch.
        for (int i = 0; i < count; ++i) renderer.addQuad(paint, makeQuad(pile, {}, k_opaqueBlue), transform);
        renderer.addQuad(paint, makeQuad(last, {}, k_opaqueRed), transform);
    }

private:
    int count;
    Rect pile;
    Rect last;
};

/// A command that fills a texture of its own while the pass around it is being drawn.
class PassInsideACommand : public Node {
public:
    PassInsideACommand() : target(RenderTexture::create({10, 10})), content(block(k_opaqueGreen, {{0, 0}, {10, 10}})) {}

    // Only queues the command. onDraw runs later, when the renderer is already working through the
    // outer pass.
    void draw(Renderer& renderer, const Mat4& transform) override { renderer.addCustom(*this, transform); }
    void onDraw(const Mat4&) override {
        target->begin(Color4F{0, 0, 0, 1});
        target->drawNode(*content);
        target->end();
    }

private:
    // Neither of the two is a child of any node, so these references alone keep them alive.
    Ref<RenderTexture> target;
    Ref<Sprite> content;
};

/// Counts the times it is drawn.
class DrawCounter : public Node {
public:
    // Keeps a reference, so the counter has to outlive the node.
    explicit DrawCounter(int& draws) : draws(draws) {}
    void draw(Renderer&, const Mat4&) override { ++draws; }

private:
    int& draws;
};

class Drawing : public EngineTest {
protected:
    // The size is set here because the constructor runs before SetUp.
    Drawing() { options.width = 1280, options.height = 720; }
    void SetUp() override {
        EngineTest::SetUp();
        // Textures get 1024 pixels for 480 units, which is fewer than the window has, so the two
        // scales cannot be mixed up unnoticed.
        stage().setContentScale(1024.0f / 480.0f);
        root = Node::create();
        show(root);
    }

    Node* root = nullptr;
};
}

TEST_F(Drawing, OrdersByGlobalZThenLocalZThenArrival) {
    Sprite* parent = block(k_opaqueRed, {{100, 100}, {100, 100}});
    root->addChild(parent);
    // The child covers x from 150 to 250 in the world and its parent 100 to 200. A z below zero
    // puts it under its own parent, so it shows only beyond 200.
    parent->addChild(block(k_opaqueGreen, {{50, 0}, {100, 20}}), -1);
    EXPECT_EQ(pixelAt({175, 110}), k_opaqueRed);
    EXPECT_EQ(pixelAt({225, 110}), k_opaqueGreen);

    Sprite* later = block(k_opaqueBlue, {{100, 100}, {20, 20}});
    root->addChild(later);
    EXPECT_EQ(pixelAt({110, 110}), k_opaqueBlue);
    parent->setLocalZOrder(1);
    EXPECT_EQ(pixelAt({110, 110}), k_opaqueRed);
    // The global order outranks the local one, so blue returns to the top although its local z is
    // still the lower.
    later->setGlobalZOrder(1.0f);
    EXPECT_EQ(pixelAt({110, 110}), k_opaqueBlue);
}

TEST_F(Drawing, BlendsAndCascadesOpacityOnlyWhenAsked) {
    root->addChild(block(k_opaqueBlue, {{0, 0}, {480, 320}}));
    Node* group = Node::create();
    Sprite* red = block(k_opaqueRed, {{100, 100}, {50, 50}});
    root->addChild(group);
    group->addChild(red);
    group->setOpacity(51);
    // Without the cascade the group's opacity does not reach its child.
    EXPECT_EQ(pixelAt({120, 120}), k_opaqueRed);
    group->setCascadeOpacity(true);
    // 51 of 255 is a fifth: red gives 51, and the blue behind keeps four fifths, which is 204.
    EXPECT_EQ(pixelAt({120, 120}), (Color4{51, 0, 204, 255}));
    red->setBlend({GL_ONE, GL_ONE});
    // Adding leaves the blue whole. Red still counts only 51, since the opacity is already
    // multiplied into the colour.
    EXPECT_EQ(pixelAt({120, 120}), (Color4{51, 0, 255, 255}));
    red->setBlend(k_blendOff);
    EXPECT_EQ(pixelAt({120, 120}), (Color4{51, 0, 0, 255}));
}

TEST_F(Drawing, CropsTheDesignAreaEvenly) {
    // At 16 to 9, a width of 480 leaves a height of 270. The design height of 320 loses 50, half
    // at the bottom and half at the top.
    EXPECT_EQ(stage().getVisibleRect(), (Rect{{0, 25}, {480, 270}}));
    root->addChild(block(k_opaqueRed, {{0, 0}, {480, 25}}));
    root->addChild(block(k_opaqueGreen, {{0, 25}, {3, 3}}));
    const Image picture = driver->takePicture();
    // Three units are 8 pixels at 1280 / 480, so the green corner fills columns 0 to 7 and rows
    // 712 to 719. One pixel further on, either way, must be black, and no red may show from the
    // strip that is cut off.
    EXPECT_EQ(picture.at(7, 712), k_opaqueGreen);
    EXPECT_EQ(picture.at(8, 719), k_opaqueBlack);
    EXPECT_EQ(picture.at(0, 711), k_opaqueBlack);
}

TEST_F(Drawing, RenderTexturesNestAndShowTheRightWayUp) {
    RenderTexture* outer = RenderTexture::create({480, 270});
    RenderTexture* inner = RenderTexture::create({100, 100});
    EXPECT_EQ(outer->getTexture()->getPixelSize(), (Size{1024, 576}));
    root->addChild(outer);
    outer->setPosition(stage().getVisibleCenter());
    outer->setAutoDraw(true);
    outer->setClearColor(Color4F{0, 0, 1, 1});
    outer->addChild(inner);
    inner->setAutoDraw(true);
    inner->setClearColor(Color4F{0, 1, 0, 1});
    // Children inherit the transform, so this is the world's, and the inner texture's, lower left corner.
    inner->addChild(block(k_opaqueRed, {-stage().getVisibleCenter(), {20, 20}}));

    // The outer texture is shown from the visible origin upwards, so what lies at the centre (240,
    // 160) inside it appears at (240, 185). Half of the inner size off that gives (190, 135).
    const Vec2 innerCorner = stage().getVisibleOrigin() + stage().getVisibleCenter() - Vec2{50, 50};
    // Red sits at the bottom of the inner texture. An upside-down picture would show it near the
    // top, where green is expected.
    EXPECT_EQ(pixelAt(innerCorner + Vec2{10, 10}), k_opaqueRed);
    EXPECT_EQ(pixelAt(innerCorner + Vec2{10, 90}), k_opaqueGreen);
    EXPECT_EQ(pixelAt(innerCorner - Vec2{5, 5}), k_opaqueBlue);
}

TEST_F(Drawing, KeepProjectionSqueezesTheWindowIntoTheTexture) {
    RenderTexture* target = RenderTexture::create({60, 40});
    target->setKeepProjection(true);
    target->begin(Color4F{0, 0, 0, 1});
    // The block covers the upper right quarter of the view. With the projection kept it must cover
    // the same quarter of the small texture, though its coordinates lie far outside 60 by 40.
    target->drawNode(*block(k_opaqueRed, {{240, 160}, {240, 160}}));
    target->end();
    const Image picture = target->readPixels();
    EXPECT_EQ(picture.at(picture.width - 1, 0), k_opaqueRed);
    EXPECT_EQ(picture.at(picture.width / 2 - 2, 0), k_opaqueBlack);
}

TEST_F(Drawing, NeighboursWithOnePaintShareADrawCall) {
    Texture* texture = make<Texture>(Image{1, 1, {k_opaqueRed}});
    for (int i = 0; i < 30; ++i) {
        Sprite* sprite = Sprite::create(texture);
        sprite->setPosition({10.0f * i, 100});
        if (i == 10) sprite->setBlend(k_blendAdditive);
        root->addChild(sprite);
    }
    runFrames(1);
    // Sprites 0 to 9 make one call, the additive one another, and 11 to 29 a third, because
    // sprites cannot be batched across a change of paint without changing their order.
    EXPECT_EQ(renderer().getDrawCalls(), 3);
}

TEST_F(Drawing, SpecimensOfEachPaintAreDrawnAtEachPlaceOnceAndLeaveNothingBehind) {
    Texture* texture = make<Texture>(Image{1, 1, {k_opaqueRed}});
    Node* front = Node::create();
    root->addChild(front);
    specimens::add(texture);
    specimens::add(texture);
    specimens::add(texture, k_blendAdditive);
    specimens::add(nullptr);
    bool drawn = false;
    specimens::drawAt({{root, -1}, {front, 0}, {nullptr, 0}}, [&] {
        drawn = true;
        // Three adds with a texture give two paints, as the repeated one counts once, and the null
        // texture gives none. So root holds front and two specimens, and front holds two. The
        // place without a node is passed over.
        EXPECT_EQ(root->getChildren().size(), 3u);
        EXPECT_EQ(front->getChildren().size(), 2u);
    });
    EXPECT_TRUE(drawn);
    EXPECT_EQ(root->getChildren().size(), 1u);
    EXPECT_TRUE(front->getChildren().empty());
    // The specimens were used up by the first drawing, so a second one finds nothing to place.
    specimens::drawAt({{front, 0}}, [&] { EXPECT_TRUE(front->getChildren().empty()); });
}

TEST_F(Drawing, ASceneSpecimenIsBuiltOnceForItsKeyAndDrawnOnItsOwnAfterTheLevel) {
    // What a cinematic draws shows in a scene over the level, never in the level itself.
    int builds = 0;
    int draws = 0;
    const auto build = [&]() -> Node* {
        ++builds;
        return make<DrawCounter>(draws);
    };
    // The address is the key, not the value, so both adds below mean the same scene.
    const int key = 0;
    specimens::addScene(&key, build);
    specimens::addScene(&key, build);
    // While the level is drawn, the scene may be neither built nor drawn. Its turn comes after the
    // callback.
    specimens::drawAt({{root, 0}}, [&] { EXPECT_EQ(builds + draws, 0); });
    EXPECT_EQ(builds, 1);
    EXPECT_GT(draws, 0);
    EXPECT_TRUE(root->getChildren().empty());
    const int drawn = draws;
    specimens::drawAt({{root, 0}}, [] {});
    // The counter stands still, so a scene is drawn for one request only.
    EXPECT_EQ(draws, drawn);
}

TEST_F(Drawing, UnculledDrawingLeavesOutNothingThatACoverHides) {
    // The unseen draws at level start must reach every paint, also one that lies wholly behind the terrain.
    const Rect view = stage().getVisibleRect();
    const std::array<Quad, 1> cover{makeQuad(view, {}, k_opaqueBlack)};
    const Quad behind = makeQuad({view.center(), {2, 2}}, {}, k_opaqueRed);
    // The cover fills the view and hides the small quad completely. Culling therefore saves its
    // draw call, and without culling it must be made even though nothing of it shows. The cover
    // itself adds no call in either case.
    for (const bool culling : {true, false}) {
        renderer().setCulling(culling);
        renderer().resetStatistics();
        renderer().beginPass({0, {options.width, options.height}, view, {}});
        renderer().beginCover(cover, k_identity);
        renderer().addQuad({}, behind, k_identity);
        renderer().endPass();
        EXPECT_EQ(renderer().getDrawCalls(), culling ? 0 : 1) << (culling ? "culled" : "unculled");
    }
    // The renderer keeps this setting after the pass, so the test puts it back.
    renderer().setCulling(true);
}

TEST_F(Drawing, APassOfMoreVerticesThanAnIndexReachesDrawsThemAll) {
    constexpr int k_quadsToTheLimit = 1 << 14;  // four vertices each
    // 16384 quads have 65536 vertices, all that a 16-bit index can number. The one red quad after
    // them is the first that needs more, and a wrapped index would draw it on the pile.
    root->addChild(make<QuadPile>(k_quadsToTheLimit, Rect{{10, 100}, {20, 20}}, Rect{{200, 100}, {20, 20}}));
    EXPECT_EQ(pixelAt({20, 110}), k_opaqueBlue);
    EXPECT_EQ(pixelAt({210, 110}), k_opaqueRed);
}

TEST_F(Drawing, APassDrawnInsideACommandLeavesTheRestOfItsPassAlone) {
    root->addChild(block(k_opaqueRed, {{100, 100}, {20, 20}}));
    // The nested pass has its own target, clear colour and contents. If it did not put back the
    // state of the pass around it, the blue block queued after it would be lost or land in the
    // wrong texture.
    root->addChild(make<PassInsideACommand>());
    root->addChild(block(k_opaqueBlue, {{200, 100}, {20, 20}}));
    EXPECT_EQ(pixelAt({110, 110}), k_opaqueRed);
    EXPECT_EQ(pixelAt({210, 110}), k_opaqueBlue);
}

TEST_F(Drawing, AnEngineStartedAgainInOneProcessDrawsAsTheFirstDid) {
    for (const int run : {1, 2}) {
        if (run > 1) {
            // A new window, and with it a GL context that shares nothing with the last.
            TearDown();
            SetUp();
        }
        root->addChild(block(k_opaqueRed, {{100, 100}, {20, 20}}));
        root->addChild(make<QuadPile>(1, Rect{{200, 100}, {20, 20}}, Rect{{300, 100}, {20, 20}}));
        EXPECT_EQ(pixelAt({110, 110}), k_opaqueRed) << "a picture, run " << run;
        EXPECT_EQ(pixelAt({210, 110}), k_opaqueBlue) << "vertex colours, run " << run;
        EXPECT_EQ(pixelAt({310, 110}), k_opaqueRed) << "vertex colours, run " << run;
        // Only the block and the pile may be there. In the second run a third child would be a
        // specimen that survived from the first engine.
        specimens::drawAt({{root, 0}}, [&] { EXPECT_EQ(root->getChildren().size(), 2u) << "specimens, run " << run; });
        // Asked for as the first engine ends: its picture and program belong to the context that ends with it.
        specimens::add(make<Texture>(Image{1, 1, {k_opaqueRed}}), k_blendAdditive,
                       Material::create(programs::get(BuiltIn::TextureColor)));
    }
}

TEST_F(Drawing, ASunkenGridShrinksItsPicture) {
    GridNode* grid = GridNode::create();
    root->addChild(grid);
    grid->addChild(block(k_opaqueRed, {{0, 0}, {480, 320}}));
    grid->setGridSize(1, 1);
    EXPECT_EQ(pixelAt({110, 160}), k_opaqueRed);
    // The four corners of the single cell all sink equally. At half size around the centre at 240,
    // the picture spans x from 120 to 360, so 110 falls outside it and 130 within.
    for (int corner = 0; corner < 4; ++corner) grid->vertex(corner % 2, corner / 2).z = -277.0f;  // twice as far
    EXPECT_EQ(pixelAt({110, 160}), k_opaqueBlack);
    EXPECT_EQ(pixelAt({130, 160}), k_opaqueRed);
}

TEST_F(Drawing, MaterialsKeepTheirOwnValues) {
    writeAsset("tint.frag", "uniform float u_green; void main() { gl_FragColor = vec4(0.0, u_green, 0.0, 1.0); }");
    for (float green : {0.2f, 1.0f}) {
        Sprite* sprite = block(k_opaqueRed, {{green * 100, 100}, {20, 20}});
        // Both sprites use the same program. If the value were kept there and not in the material,
        // the second one would overwrite the first.
        sprite->setMaterial(Material::create(programs::get("Tint", "tint.frag")));
        sprite->getMaterial()->set("u_green", green);
        root->addChild(sprite);
    }
    // 0.2 of 255 is 51.
    EXPECT_EQ(pixelAt({30, 110}).g, 51);
    EXPECT_EQ(pixelAt({110, 110}).g, 255);
}

TEST_F(Drawing, ABrokenPictureOrShaderIsOneErrorAndDrawsNothing) {
    // Has the start of a PNG signature but ends before the eight bytes are complete.
    writeAsset("cut.png", "\x89PNG\r\n");
    root->addChild(Sprite::create("cut.png"));
    // The second use of the same broken picture must not report it again.
    root->addChild(Sprite::create("cut.png"));
    expectError("cut.png");

    writeAsset("bad.frag", "void main() { nonsense }");
    Sprite* sprite = block(k_opaqueRed, {{100, 100}, {20, 20}});
    sprite->setMaterial(Material::create(programs::get("Bad", "bad.frag")));
    // Setting a value on a shader that failed to compile must do no harm, and drawing it for
    // several frames must not repeat the error.
    sprite->getMaterial()->set("u_anything", 1.0f);
    root->addChild(sprite);
    runFrames(3);
    EXPECT_EQ(pixelAt({110, 110}), k_opaqueBlack);
    expectError("bad.frag");
}

TEST_F(Drawing, APurgeDropsOnlyUnheldFramesAndTheAtlasBringsThemBack) {
    writeAsset("a.plist", R"(<plist><dict><key>texture</key><string>a.png</string><key>frames</key><dict>
        <key>held</key><array><real>0</real><real>0</real><real>1</real><real>1</real></array>
        <key>loose</key><array><real>1</real><real>0</real><real>1</real><real>1</real></array></dict></dict></plist>)");
    // One pixel for each frame: held is the red one and loose the green.
    Image{2, 1, {k_opaqueRed, k_opaqueGreen}}.savePng(driver->getOptions().assetFolder + "/a.png");
    frames::addAtlas("a.plist");
    root->addChild(Sprite::createWithFrame("held"));
    runFrames(1);

    // The sprite holds one of the two frames, so the purge may take only the other.
    frames::purgeUnused();
    textures::purgeUnused();
    EXPECT_FALSE(frames::has("loose"));
    // Loading the atlas again has to fill the gap even though part of it is still there.
    frames::addAtlas("a.plist");
    // The new frame must use the texture that held already has, not a second copy of the picture.
    EXPECT_EQ(frames::get("loose")->getTexture(), frames::get("held")->getTexture());
}

TEST_F(Drawing, PicturesDecodedAheadLookTheSameAreReadOnceAndStillReportTheirFaults) {
    writeAsset("ahead.plist", R"(<plist><dict><key>texture</key><string>ahead.png</string><key>frames</key><dict>
        <key>ahead</key><array><real>0</real><real>0</real><real>1</real><real>1</real></array></dict></dict></plist>)");
    const Image halfRed{1, 1, {{255, 0, 0, 128}}};
    const char* const pictures[] = {"ahead.png", "queued.png", "alone.png", "direct.png"};
    for (const char* name : pictures) halfRed.savePng(driver->getOptions().assetFolder + "/" + name);
    writeAsset("cut.png", "\x89PNG\r\n");
    std::vector<std::string> reads;
    // Records each file that is read, which is how the test tells whether a picture was fetched
    // twice.
    files::setReadObserver([&](const std::string& name) { reads.push_back(name); });
    // Returns -1 for a picture that could not be decoded, a value no colour can have.
    const auto red = [](const Image* picture) { return picture ? int(picture->at(0, 0).r) : -1; };

    frames::prefetchAtlas("ahead.plist");
    textures::prefetch("queued.png");
    std::future<int> queued = textures::prefetch("queued.png", red);  // after the decode already asked for
    std::future<int> alone = textures::prefetch("alone.png", red);
    std::future<int> missing = textures::prefetch("missing.png", red);
    // Asking ahead for a broken picture reports nothing yet. The error must come when a sprite
    // wants it.
    textures::prefetch("cut.png");
    EXPECT_EQ(queued.get(), 128) << "with its alpha multiplied in, as the texture holds it";
    EXPECT_EQ(alone.get(), 128);
    EXPECT_EQ(missing.get(), -1);

    frames::addAtlas("ahead.plist");
    // direct.png was not asked for ahead, so its sprite at x = 250 is the measure for the other
    // three.
    const std::array sprites{Sprite::createWithFrame("ahead"), Sprite::create("queued.png"),
                             Sprite::create("alone.png"), Sprite::create("direct.png")};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sprites[i]->setScale(40.0f);
        sprites[i]->setPosition({100.0f + 50.0f * i, 100.0f});
        root->addChild(sprites[i]);
    }
    for (const float x : {100.0f, 150.0f, 200.0f}) EXPECT_EQ(pixelAt({x, 100}), pixelAt({250, 100})) << x;
    // Without this the comparisons above would also pass if none of the sprites were drawn.
    EXPECT_NE(pixelAt({250, 100}), k_opaqueBlack);
    for (const char* name : pictures) EXPECT_EQ(std::ranges::count(reads, name), 1) << name;

    // A texture keeps no pixels, so one that is up already is read again for its picture.
    EXPECT_EQ(textures::prefetch("queued.png", red).get(), 128);
    EXPECT_EQ(reads.back(), "queued.png");
    // The observer refers to the local list and must be gone before that is destroyed.
    files::setReadObserver(nullptr);

    root->addChild(Sprite::create("cut.png"));
    expectError("cut.png");
    root->addChild(Sprite::create("missing.png"));
    expectError("missing.png");
}
