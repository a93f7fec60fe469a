/*
 * Moves a kinematic block through three states: idle until the target lines up with it, a dash to
 * the limit of its lane, and a slower return to restPos. The limits, one for each direction, are
 * worked out from the grid ahead of the dash. The states run from fixedUpdate and place the body
 * through approach and moveTo. Touching the target kills it and sends the block home early.
 */
#include "world/hazards/SpikeBlock.h"

#include <cmath>

#include "core/GameObjectManager.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"

namespace {
constexpr float k_size = 0.75f;         // tiles
constexpr float k_attackSpeed = 15.0f;  // m/s
constexpr float k_returnSpeed = 5.0f;
constexpr float k_arrivalDistanceSquared = 0.1f;

struct CellStep {
    int columns;
    int rows;  // they count downwards
};
// The order must match Direction, which indexes limits. Up is one row less because rows count
// downwards.
constexpr CellStep k_steps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // by direction
}  // namespace

SpikeBlock::SpikeBlock(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world), restPos(position) {
    const engine::Size half = LevelGrid::s_tileEdge * k_size;
    const auto block = FixtureBuilder::box(half.width, half.height);
    setMainBody(BodyBuilder(b2_kinematicBody, position).fixedRotation().fixture(block).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, 1);
    // Where the grid has no node for the block, updateLimits leaves these values, and a dash ends
    // where it started.
    limits.fill(restPos);
    updateLimits();
    initFSM();
}

void SpikeBlock::initFSM() {
    stateIdle = fsm.addState("STATE_IDLE", {.fixedUpdate = [this](State&) { onFixedUpdateIdle(); }});
    stateGoToTarget = fsm.addState(
        "STATE_GO_TO_TARGET", {.fixedUpdate = [this](State& state) { onFixedUpdateGoToTarget(state.lastFixedStep); }});
    stateGoToRest = fsm.addState("STATE_GO_TO_REST",
                                 {.fixedUpdate = [this](State& state) { onFixedUpdateGoToRest(state.lastFixedStep); }});
    fsm.start(stateIdle);
}

void SpikeBlock::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive()) return;
    fsm.fixedUpdate(dt);
    GameObject::fixedUpdate(dt);  // takes over where the state has just put the body
}

void SpikeBlock::updateLimits() {
    const LevelGrid* grid = GameObjectManager::getInstance()->getLevelGrid();
    const LevelNode* home = grid->getNodeFromPosition(getWorldPos());
    if (!home) return;
    for (std::size_t i = 0; i < limits.size(); ++i) {
        // The home cell counts even if it is not active; the walk then ends at the first inactive
        // or absent cell. From column 5, with 6 and 7 active and 8 not, the Right limit is column
        // 7.
        for (const LevelNode* cell = home; cell && (cell == home || cell->active);
             cell = grid->getNode(cell->column + k_steps[i].columns, cell->row + k_steps[i].rows)) {
            limits[i].Set(cell->x, cell->y);
        }
    }
}

void SpikeBlock::onFixedUpdateIdle() {
    const GameObject* target = getEnemyTarget();
    if (!target || !target->isDetectable() || target->deadFlag) return;

    const b2Vec2 toTarget = target->getWorldPos() - getWorldPos();
    // The horizontal gap is tested first, so a target close on both axes is attacked vertically.
    if (std::abs(toTarget.x) < LevelGrid::s_tileEdge.width) {
        direction = toTarget.y < 0.0f ? Down : Up;
    } else if (std::abs(toTarget.y) < LevelGrid::s_tileEdge.height) {
        direction = toTarget.x < 0.0f ? Left : Right;
    } else {
        updateLimits();
        return;
    }
    fsm.changeState(stateGoToTarget);
}

void SpikeBlock::onFixedUpdateGoToTarget(float dt) {
    // The dash aims for the limit, not for the target. At 60 steps a second it advances 0.25 m at
    // a time, and moveTo below covers the last 0.32 m or less.
    if (!approach(limits[direction], k_attackSpeed * dt)) return;
    moveTo(limits[direction]);
    fsm.changeState(stateGoToRest);
}

void SpikeBlock::onFixedUpdateGoToRest(float dt) {
    if (!approach(restPos, k_returnSpeed * dt)) return;
    setLocalPos(restPos, true);
    fsm.changeState(stateIdle);
}

bool SpikeBlock::approach(const b2Vec2& destination, float stepLength) {
    b2Vec2 heading = destination - getWorldPos();
    const float distance = heading.Normalize();
    // Normalize returns 0 for a vanishing vector and leaves it without a usable heading; that case
    // ends here.
    if (distance * distance < k_arrivalDistanceSquared || distance <= stepLength) return true;
    moveTo(getWorldPos() + stepLength * heading);
    return false;
}

void SpikeBlock::moveTo(const b2Vec2& place) {
    mainBody->SetTransform(place, 0.0f);
    wakeOverlapping(mainBody);
}

void SpikeBlock::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    GameObject* target = touchesEnemyTarget(contact);
    if (!isActive() || !target) return;
    target->kill(this);
    fsm.changeState(stateGoToRest);
}
