/*
 * Gathers paints and scene builders in two shared lists and drains both in one pass. drawAt()
 * hangs a sprite of each paint on each given parent, runs the caller's draw, takes the sprites
 * away, then builds and draws the scenes one by one and empties both lists. A request made twice
 * before that is kept once.
 */
#include "engine/scene/Specimens.h"

#include <algorithm>
#include <vector>

#include "engine/base/Lasting.h"
#include "engine/scene/Stage.h"

namespace engine::specimens {

namespace {
struct Specimen {
    Ref<Texture> texture;
    Blend blend;
    Ref<Material> material;
};

struct SceneSpecimen {
    const void* key;
    std::function<Node*()> build;
};

std::vector<Specimen>& wanted() {
    static Lasting<std::vector<Specimen>> list;
    return *list;
}

std::vector<SceneSpecimen>& wantedScenes() {
    static Lasting<std::vector<SceneSpecimen>> list;
    return *list;
}

void drawScenes() {
    // build() must not call addScene() with a new key: growing the list would invalidate this
    // loop.
    for (const SceneSpecimen& specimen : wantedScenes()) {
        const Ref<Scene> scene = Scene::createWith(specimen.build());
        stage().drawUnseen(scene.get());
        // The scene was drawn without being entered, so it gets a cleanup but no exit.
        scene->cleanup();
    }
}
}

void add(Texture* texture, Blend blend, Material* material) {
    if (!texture) return;
    const auto same = [&](const Specimen& specimen) {
        return specimen.texture == texture && specimen.blend == blend && specimen.material == material;
    };
    if (std::ranges::none_of(wanted(), same)) wanted().push_back({texture, blend, material});
}

void addScene(const void* key, std::function<Node*()> build) {
    if (std::ranges::none_of(wantedScenes(), [key](const SceneSpecimen& specimen) { return specimen.key == key; })) {
        wantedScenes().push_back({key, std::move(build)});
    }
}

void drawAt(std::initializer_list<Place> places, const std::function<void()>& draw) {
    // Two places and three paints make six sprites; these references keep each alive until its
    // removal below.
    std::vector<Ref<Sprite>> shown;
    for (const Place& place : places) {
        if (!place.parent) continue;
        for (const Specimen& specimen : wanted()) {
            Sprite* sprite = Sprite::create(specimen.texture.get());
            sprite->setBlend(specimen.blend);
            sprite->setMaterial(specimen.material.get());
            place.parent->addChild(sprite, place.z);
            shown.emplace_back(sprite);
        }
    }
    draw();
    for (Sprite* sprite : shown) sprite->removeFromParent();
    drawScenes();
    clear();
}

void clear() {
    wanted().clear();
    wantedScenes().clear();
}

}
