/*
 * Builds the animated picture behind the menu and keeps a parade marching across it. The
 * constructor lays out the background, a foreground node that matches it, the bullet, the title
 * and the clouds, and then sends off the first parade. From then on the picture depends on regular
 * calls to advance, which runs the glint and counts paradeTimer down to the next resetNinja.
 * ninjaPosition links the parades: the hero comes back from the side where he last went off. The
 * flash is a separate node that shares just the impact time with the rest.
 */
#include "GUI/scenes/TitlePicture.h"

#include "GUI/Widgets.h"
#include "core/Sound.h"
#include "engine/base/Random.h"
#include "graphics/weather/CloudsNode.h"

using namespace engine;

namespace {

// Fractions of the background picture.
constexpr Vec2 k_titlePosition{0.5f, 0.6f};
constexpr float k_bulletHeight = 1.0f / 2.4f;
// Half a picture width beyond either edge. The picture covers the screen, so marchers are placed
// and removed out of sight.
constexpr float k_offLeft = -0.5f;
constexpr float k_offRight = 1.5f;
constexpr float k_groundY = 0.183f;
constexpr float k_lowestFlight = 0.3f;
constexpr float k_highestFlight = 0.8f;

// Seconds.
constexpr float k_impactAt = 1.5f;
// The bullet sets off at 1.5 - 0.25 = 1.25 s, to arrive exactly at the impact.
constexpr float k_bulletFlight = 0.25f;
constexpr float k_titleFadeIn = 3.0f;
constexpr float k_flashRise = 0.2f;
constexpr float k_flashHold = 0.25f;
constexpr float k_flashFall = 1.25f;
constexpr float k_flickerPeriod = 7.0f;
constexpr float k_walkSeconds = 6.0f;
constexpr float k_headStart = 0.25f;  // of whoever is chased

constexpr float k_cloudsY = 0.6f;  // of the visible height
constexpr Color3 k_sunsetTint{190, 105, 165};
constexpr float k_titleStartScale = 300.0f;
constexpr float k_introEaseRate = 0.8f;
constexpr float k_paradeEaseRate = 0.9f;
constexpr float k_walkerScale = 4.0f;
// Scale times flight seconds. A flight of 2 s gives scale 8, and one of 4 s gives 4, the same as a
// walker's.
constexpr float k_flyerScaleSeconds = 16.0f;  // the faster, the nearer
constexpr float k_paradeGap = 1.7f;           // hero widths
constexpr float k_bobHeight = 0.03f;          // of the background

// The frames are played in the listed order, so an index may come twice: 1, 2, 3, 2 swings back
// instead of jumping from 3 to 1.
struct Actor {
    const char* framePrefix;
    std::vector<int> frames;
    float frameSeconds;
};

// With isChased the companion runs ahead of the hero, otherwise behind him. With flies both of
// them fly, and the hero uses his flying frames.
struct Companion {
    Actor actor;
    bool flies;
    bool isChased;
};

const Actor k_flyingHero{"paradeHero", {0, 1}, 0.3f};
const Actor k_runningHero{"walk", {0, 1, 2, 3, 4, 5}, 0.1f};
const Companion k_companions[] = {
    {{"bat", {1, 2, 3, 2}, 0.1f}, true, true},        {{"bee", {0, 1}, 0.05f}, true, true},
    {{"paradeUfo", {0, 1, 2, 3}, 0.1f}, true, false}, {{"professorWalk", {0, 1, 2, 1}, 0.15f}, false, true},
    {{"helmetAlien", {0, 1}, 0.1f}, false, false},    {{"machine", {0, 1}, 0.4f}, false, false},
};

// One crossing of the screen, in the foreground's coordinates. The wait comes before the move, and
// a bob of 0 keeps a walker on the ground.
struct March {
    Vec2 from;
    Vec2 to;
    float wait;
    float seconds;
    float scale;
    float bob;
};

// Nearest filtering keeps the pixels hard-edged when the small pictures are scaled up.
Sprite* createPixelArt(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    sprite->getTexture()->setFilter(Filter::Nearest);
    return sprite;
}

// The bob and the crossing run side by side. The bob never ends by itself; the crossing ends by
// removing the sprite, so nobody has to keep track of marchers.
Sprite* createMarcher(const Actor& actor, const March& march) {
    Sprite* sprite = gui::createAnimatedSprite(actor.framePrefix, actor.frames, actor.frameSeconds);
    // Anchored at the feet, so that sprites of different heights stand on the same ground line.
    sprite->setAnchorPoint({0.5f, 0.0f});
    sprite->setScale(march.scale);
    sprite->setFlippedX(march.to.x < march.from.x);
    sprite->setPosition(march.from);
    const auto sway = [](float height) { return act::easeInOut(act::moveBy(1.0f, {0.0f, height}), 3.0f); };
    sprite->runAction(act::forever(act::sequence({sway(march.bob), sway(-march.bob)})));
    sprite->runAction(
        act::sequence({act::delay(march.wait), act::easeIn(act::moveTo(march.seconds, march.to), k_paradeEaseRate),
                       act::removeSelf()}));
    return sprite;
}

}

TitlePicture::TitlePicture() : foreground(Node::create()) {
    const Rect screen = stage().getVisibleRect();
    Sprite* background = createPixelArt("Menus/mainMenuBkg.png");
    gui::scaleToCover(background, screen.size);
    background->setPosition(screen.center());
    addChild(background);

    // Takes over the background's size, scale and corner, so a fraction of the foreground's size
    // is the same spot in the picture. It can't simply be a child of the background, because the
    // clouds have to come between the two; the z-order of 1 keeps it before them although they are
    // added later.
    foreground->setContentSize(background->getContentSize());
    foreground->setScale(background->getScale());
    foreground->setPosition(background->getBoundingBox().origin);
    addChild(foreground, 1);
    addTitle();

    Node* clouds = CloudsNode::create();
    clouds->setPosition(screen.at({0.0f, k_cloudsY}));
    clouds->setCascadeColor(true);
    clouds->setColor(k_sunsetTint);
    addChild(clouds);

    random::seedFromClock();
    // The negative x makes the first parade head right. It has to be set before resetNinja, which
    // reads it, and the random seed before both draws a companion and its times.
    ninjaPosition = foreground->getContentSize().at({k_offLeft, 0.5f});
    resetNinja();
}

void TitlePicture::addTitle() {
    const Size area = foreground->getContentSize();
    glint = Material::create(programs::get("FlickeringProgram", "Flickering.frag"));
    glint->set("u_color", Color4F{});
    glint->set("u_ctime", 0.0f);
    glint->set("u_gtime", 1.0f);

    Sprite* bullet = createPixelArt("Menus/bullet.png");
    bullet->setMaterial(glint);
    gui::scaleToHeight(bullet, k_bulletHeight * area.height);
    bullet->setPosition(area.at({k_offLeft, k_titlePosition.y}));
    bullet->runAction(
        act::sequence({act::delay(k_impactAt - k_bulletFlight),
                       act::easeOut(act::moveTo(k_bulletFlight, area.at(k_titlePosition)), k_introEaseRate),
                       act::call([] { playSound("sounds/Explosion4.wav"); })}));
    foreground->addChild(bullet);

    Sprite* title = gui::addAt(foreground, createPixelArt("Menus/title.png"), k_titlePosition);
    // The title ends at the bullet's scale, so the bullet has to be scaled first. It starts 300
    // times larger and shrinks into place in the 1.5 s up to the impact, while its fade-in goes on
    // until 3 s.
    title->setScale(k_titleStartScale * bullet->getScale());
    title->setOpacity(0);
    title->runAction(act::easeInOut(act::scaleTo(k_impactAt, bullet->getScale()), k_introEaseRate));
    title->runAction(act::fadeIn(k_titleFadeIn));
}

Node* TitlePicture::createFlash() {
    Node* flash = ColorLayer::create({255, 255, 255, 0});
    // Starts half a rise early, at 1.4 s, and is fully white at 1.6 s, so the impact falls in the
    // middle of the rise. It is gone at 3.1 s. The times count from the start of this action, so
    // the flash has to be added together with the picture.
    flash->runAction(act::sequence({act::delay(k_impactAt - k_flashRise / 2.0f), act::fadeIn(k_flashRise),
                                    act::delay(k_flashHold), act::fadeOut(k_flashFall), act::removeSelf()}));
    return flash;
}

void TitlePicture::advance(float dt) {
    paradeTimer -= dt;
    if (paradeTimer <= 0.0f) resetNinja();
    flickerTime = flickerTime + dt > k_flickerPeriod ? 0.0f : flickerTime + dt;
    glint->set("u_ctime", flickerTime);
}

// Sends the hero and a random companion across, towards the side opposite to where the hero is.
// Both are described by one March: the hero's sprite is made from it first, then it is shifted and
// retimed for the companion.
void TitlePicture::resetNinja() {
    const Companion& companion = k_companions[random::below(std::size(k_companions))];
    const Size area = foreground->getContentSize();
    const float heading = ninjaPosition.x < 0.0f ? 1.0f : -1.0f;

    March march{.from = {ninjaPosition.x, k_groundY * area.height},
                .to = area.at({heading > 0.0f ? k_offRight : k_offLeft, k_groundY}),
                .wait = random::range(3.0f, 5.0f),
                .seconds = k_walkSeconds,
                .scale = k_walkerScale,
                .bob = 0.0f};
    if (companion.flies) {
        // A flight goes on at the height where the last one ended, but after a walk, which ends at
        // 0.183 of the height, it starts at 0.3.
        march.from.y = std::max(ninjaPosition.y, k_lowestFlight * area.height);
        march.to.y = random::range(k_lowestFlight, k_highestFlight) * area.height;
        march.seconds = random::range(2.0f, 4.0f);
        march.scale = k_flyerScaleSeconds / march.seconds;
        march.bob = k_bobHeight * area.height;
    }
    Sprite* ninja = createMarcher(companion.flies ? k_flyingHero : k_runningHero, march);
    foreground->addChild(ninja);
    // Stored before the march is shifted below, as the next parade continues from the hero's end
    // point and not from the companion's.
    ninjaPosition = march.to;
    paradeTimer = march.wait + march.seconds;

    const float lead = companion.isChased ? 1.0f : -1.0f;
    // The sign puts the companion ahead or behind in either direction: chased by a hero who heads
    // left, it gets 1 * -1 and so stands further left.
    const Vec2 offset{lead * heading * k_paradeGap * ninja->getBoundingBox().size.width,
                      random::range(-march.bob, march.bob)};
    march.from += offset;
    march.to += offset;
    // Both cover the same distance, so whoever is chased is a little faster. On foot the hero
    // takes 6 s, a chased companion 5.75 s and a chaser 6.25 s. That chaser outlasts paradeTimer
    // by 0.25 s, which the next parade's wait of at least 3 s hides.
    march.seconds -= lead * k_headStart;
    foreground->addChild(createMarcher(companion.actor, march));
}
