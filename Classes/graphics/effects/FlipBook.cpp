/*
 * Turns a run of numbered frames into an animation that is built once and then shared through the
 * cache.
 */
#include "graphics/effects/FlipBook.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"

std::string FlipBook::frameName(int index) const {
    std::string number = std::to_string(firstNumber + index);
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    return prefix + number + suffix;
}

// The name alone is the key: two books with one name share whichever was built first, whatever
// their frames.
engine::Animation* FlipBook::animation() const {
    if (engine::animations::has(name)) return engine::animations::get(name);
    auto* built = engine::make<engine::Animation>(delay);
    for (int i = 0; i < frameCount; ++i) built->addFrame(engine::frames::get(frameName(i)));
    engine::animations::add(name, built);
    return built;
}

engine::Action* FlipBook::loop() const {
    return engine::act::forever(engine::act::animate(animation()));
}
