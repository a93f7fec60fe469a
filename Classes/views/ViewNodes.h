#pragma once

#include "core/NonCopiable.h"
#include "engine/scene/Sprite.h"

#include <box2d/b2_body.h>

#include <string>

/// Holds a node that a view has put into the scene, and takes it out again when it is replaced or the view goes.
template <class T>
class OwnedNode : NonCopiable {
public:
    OwnedNode() = default;
    OwnedNode(T* owned) : node(owned) {}
    ~OwnedNode() { *this = nullptr; }

    OwnedNode& operator=(T* owned) {
        if (node && node != owned) node->removeFromParent();
        node = owned;
        return *this;
    }

    T* get() const { return node; }
    operator T*() const { return node; }
    T* operator->() const { return node; }

private:
    engine::Ref<T> node;
};

/// Puts a node on the level's tiles node, among the objects.
void addNodeToLevel(engine::Node* node, int z);

template <class T>
T* addToLevel(T* node, int z = 0) {
    addNodeToLevel(node, z);
    return node;
}

/// Puts a node of the level on a point of the body's frame, and turns it with the body.
void placeOnBody(engine::Node* node, const b2Body* body, const b2Vec2& offset = b2Vec2_zero);

/// Points to a pixel of the level's art.
inline constexpr float k_artScale = 2.0f;

/// A sprite of that frame, with that many points to each of its pixels.
engine::Sprite* createPixelSprite(const std::string& frame, float scale);

/// Replaces the sprite's animation and leaves its other actions running. An unknown name changes nothing.
void playAnimation(engine::Sprite* sprite, const std::string& name, bool loop);

/// Puts falling, fading pieces of the sprite beside it. The sprite itself stays for the caller to remove.
void shatterSprite(engine::Sprite* sprite);

/// Tints the node red and back to white, each in that time.
void flashRed(engine::Node* node, float seconds);
