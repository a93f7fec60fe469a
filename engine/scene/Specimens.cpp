#include "engine/scene/Specimens.h"

#include <algorithm>
#include <vector>

#include "engine/base/Lasting.h"

namespace engine::specimens {

namespace {
struct Specimen {
    Ref<Texture> texture;
    Blend blend;
    Ref<Material> material;
};

std::vector<Specimen>& wanted() {
    static Lasting<std::vector<Specimen>> list;
    return *list;
}
}

void add(Texture* texture, Blend blend, Material* material) {
    if (!texture) return;
    const auto same = [&](const Specimen& specimen) {
        return specimen.texture == texture && specimen.blend == blend && specimen.material == material;
    };
    if (std::ranges::none_of(wanted(), same)) wanted().push_back({texture, blend, material});
}

void drawAt(std::initializer_list<Place> places, const std::function<void()>& draw) {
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
    clear();
}

void clear() {
    wanted().clear();
}

}
