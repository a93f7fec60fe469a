/*
 * Holds the bodies that blasts cut off, with a DebrisRenderer tied to a piece where a look could
 * be found for it. ExplosionManager's cuts feed addDebris, which makes room, adopts the piece and
 * copies the look of its source. Afterwards update drops pieces whose chunk is inactive. Removals
 * pass through removeBody, so view and body go together.
 */
#include "world/explosions/DebrisManagerObject.h"

#include "core/GameObjectManager.h"
#include "level/LevelGrid.h"
#include "physics/BodyQueue.h"
#include "views/DebrisRenderer.h"

using Components::DebrisRenderer;

namespace {
constexpr size_t k_maxPieces = 20;
}

DebrisManagerObject::DebrisManagerObject(const Profile* profile, const b2Vec2& position, bool serializable,
                                         b2World* world)
    : GameObject(profile, position, serializable, world) {
    cullable = false;
    // Lets blasts cut a piece again, since isBreakable in ExplosionManager.cpp asks for this flag.
    splittable = true;
}

void DebrisManagerObject::addDebris(b2Body* piece, b2Body* source) {
    // The source is spared because its look is read below. With 20 held, one goes and the new
    // piece makes 20 again.
    while (getBodies().size() >= k_maxPieces && destroyOldestDebris(source)) {
    }
    addSecondaryBody(piece);

    const GameObject* sourceOwner = ownerOf(source);
    if (!sourceOwner) return;
    const DebrisRenderer* look =
        sourceOwner == this ? getRenderer(source) : sourceOwner->getComponent<DebrisRenderer>();
    if (look) addComponent<DebrisRenderer>(this, piece, look);
}

bool DebrisManagerObject::destroyOldestDebris(const b2Body* except) {
    for (b2Body* piece : getBodies()) {
        if (piece == except) continue;
        // The walk ends with the removal, so a list that has just changed is not read on.
        removeBody(piece, true);
        return true;
    }
    return false;
}

DebrisRenderer* DebrisManagerObject::getRenderer(const b2Body* body) const {
    for (Components::Component* component : components) {
        auto* view = dynamic_cast<DebrisRenderer*>(component);
        if (view && view->getBody() == body) return view;
    }
    return nullptr;
}

void DebrisManagerObject::removeBody(b2Body* body, bool destroy) {
    // The view goes first, as it refers to the body.
    if (DebrisRenderer* view = getRenderer(body)) removeComponent(view);
    GameObject::removeBody(body, destroy);
}

void DebrisManagerObject::update(float /*dt*/) {
    if (!isActive()) return;
    LevelGrid* grid = GameObjectManager::getInstance()->getLevelGrid();
    // Counting down lets a piece go without another being skipped. A place outside the grid has no
    // chunk and counts as inactive.
    for (size_t i = getBodies().size(); i-- > 0;) {
        b2Body* piece = getBodies()[i];
        const LevelChunk* area = grid->getChunkFromPosition(piece->GetPosition());
        if (area && area->isActive()) {
            BodyQueue::setEnabled(piece, true);
        } else {
            removeBody(piece, true);
        }
    }
    updateLevelNodes();
}
