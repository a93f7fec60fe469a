#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/Sprite.h"

namespace engine {

/// The paints that a level has loaded for its fights but does not show as it starts: an explosion's additive blend,
/// a particle's picture, a bolt's program. The software GL driver compiles code for each new paint the first time it
/// is drawn, which takes tens of milliseconds; the level draws one specimen of each, unseen, while it loads.
namespace specimens {
/// Asks for a specimen of this picture in this blend and material (null: the plain one).
void add(Texture* texture, Blend blend = k_blendPremultiplied, Material* material = nullptr);
/// Asks for a node, built when the specimens are drawn, to be drawn unseen as a scene of its own: for what shows in
/// scenes over the level, such as a cinematic. Asking again with the same key adds nothing.
void addScene(const void* key, std::function<Node*()> build);
/// Where specimens are drawn: a depth test, for one, is part of the paint.
struct Place {
    Node* parent = nullptr;
    int z = 0;
};
/// Puts a sprite of each paint asked for since the last call at each of these places, draws, removes them, draws
/// each scene asked for and forgets them all.
void drawAt(std::initializer_list<Place> places, const std::function<void()>& draw);
/// Forgets the paints asked for, such as those of a level that has ended.
void clear();
}

}
