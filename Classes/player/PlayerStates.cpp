/*
 * Decides in each fixed step what the player does. A state usually tests its reasons to leave in
 * order of priority, sends a message for the first that applies, and otherwise calls one of the
 * player's moves. The constructor at the end holds the routes from state to state, so a new
 * message changes the state only once it has a route there. The states share the player's own
 * fields, above all jumps and jumpReleased, which carry the jump count from one state to the next.
 */
#include "player/PlayerStates.h"

#include <cmath>

#include "core/InputManager.h"
#include "core/Sound.h"
#include "player/CharacterController.h"
#include "world/climbing/Rope.h"

namespace FSMachine {
namespace {

constexpr float k_airJumpStrength = 0.85f;
// While jump is held, a jump that starts at 1.0 gives 21 impulses, the last at about 0.109, and
// the 22nd step falls below the minimum. An air jump from 0.85 gives 20.
constexpr float k_jumpStrengthDecay = 0.9f;  // each step
constexpr float k_minJumpStrength = 0.1f;
constexpr float k_minAirJumpSeconds = 0.3f;
constexpr float k_wallJumpSteerSpeed = 10.75f;  // rising faster than this, he cannot steer back to the wall
constexpr float k_plungeSeconds = 1.0f;
constexpr float k_hurtSeconds = 0.5f;

InputManager& input() {
    return *InputManager::getInstance();
}

float stickX() {
    return input().getXJoystickInput();
}

float stickY() {
    return input().getYJoystickInput();
}

bool stickPushed() {
    return std::abs(stickX()) > Components::CharacterController::k_deadZone;
}

bool jumpHeld() {
    return input().getJumpInput() != 0.0f;
}

/// The tests that the states share. Each `report` sends its message if it applies, and tells whether it did.
class PlayerState : public State<Character> {
public:
    using State::State;

protected:
    // Returning the condition lets callers chain tests with ||: once one applies, the rest are not
    // evaluated, so their order is their priority.
    bool reportIf(bool condition, int message) {
        if (condition) sendMessage(message);
        return condition;
    }

    bool reportInterruption() { return reportDeathOrHurt() || reportIf(owner->inFluid, MESSAGE_SWIM); }
    bool reportLostFooting() { return reportInterruption() || reportIf(!owner->hitFloor(), MESSAGE_FALL); }
    bool reportJump() { return reportIf(jumpHeld(), MESSAGE_JUMP); }

    /// Whatever ends a flight gives him his jumps back.
    bool endsFlight(bool reported) {
        if (reported) owner->resetJumps();
        return reported;
    }

    /// True when jump has been pressed anew and a jump is left.
    bool pollAirJump() {
        // A press still held from the last jump does not count; jump must have been seen released
        // first. With maxJumps at 2, a count of 1 leaves one more jump.
        if (!jumpHeld()) owner->jumpReleased = true;
        return jumpHeld() && owner->jumpReleased && owner->jumps < owner->maxJumps;
    }

    void steerInAir() { stickPushed() ? owner->runAirborneWithDir(stickX()) : owner->stopAirborne(); }

    void steerUnlessAtWall() {
        if (!owner->touchingWall || leavesWall()) steerInAir();
    }

    // With a wall on his right, wallNormal.x is negative, so a stick at -1 gives a positive
    // product. A centred stick gives 0 and does not count as leaving.
    bool leavesWall() const { return stickX() * owner->wallNormal.x > 0.0f; }
    // canClimb is asked first, so that wallBody is read only while he touches a wall and pushes
    // towards it.
    bool pressesAgainst(b2BodyType type) const { return owner->canClimb() && owner->wallBody->GetType() == type; }
    float verticalSpeed() const { return owner->getLinearVelocity().y; }

    // Clears the press too, because the stairs and rope states test jump in each step and a held
    // press would make him let go.
    void takeHold() {
        owner->resetJumps();
        input().resetJumpInput();
    }
};

/// A state in which his feet grip the ground.
class StandingState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onEnterFunc(const MessageArgs&) override { owner->setStaticFeetFriction(); }
    void onExitFunc() override { owner->setDynamicFeetFriction(); }
};

class StatePlayerIdle : public StandingState {
public:
    using StandingState::StandingState;

    void onFixedUpdateFunc() override {
        // Against a static wall he stays idle, since the walk state would send him straight back
        // for the same reason.
        if (reportLostFooting() || reportJump() || !stickPushed() || pressesAgainst(b2_staticBody)) return;
        sendMessage(pressesAgainst(b2_dynamicBody) ? MESSAGE_PUSH : MESSAGE_WALK);
    }
};

class StatePlayerWalk : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onFixedUpdateFunc() override {
        // Without input a script is walking him.
        if (reportLostFooting() || !input().isInputEnabled() || reportJump()) return;
        if (reportIf(!stickPushed() || pressesAgainst(b2_staticBody), MESSAGE_IDLE)) return;
        if (reportIf(pressesAgainst(b2_dynamicBody), MESSAGE_PUSH)) return;
        owner->runWithDir(stickX());
    }
};

class StatePlayerPush : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onFixedUpdateFunc() override {
        if (reportLostFooting() || reportJump() || reportIf(!stickPushed(), MESSAGE_IDLE)) return;
        // With nothing in front of him he walks on; a wall that is not dynamic stops him instead.
        if (reportIf(!owner->canClimb(), MESSAGE_WALK) || reportIf(!pressesAgainst(b2_dynamicBody), MESSAGE_IDLE))
            return;
        owner->runWithDir(stickX() * Character::k_pushShare);
    }
};

/// Rises by a shrinking impulse for as long as jump is held.
class StatePlayerJump : public PlayerState {
public:
    using PlayerState::PlayerState;

    // The count goes up first, because isAirJump reads it: 1 is a first jump, 2 an air jump.
    // Clearing the vertical speed lets a jump out of a fall rise from 0, like one from the ground.
    void onEnterFunc(const MessageArgs&) override {
        ++owner->jumps;
        owner->jumpReleased = false;
        impulseGiven = false;
        jumpStrength = isAirJump() ? k_airJumpStrength : 1.0f;
        owner->mainBody->SetLinearVelocity({owner->getLinearVelocity().x, 0.0f});
    }

    void onFixedUpdateFunc() override {
        // Death is tested ahead of endsFlight, so that dying does not give him his jumps back. The
        // floor is not tested here; the fall state notices the landing.
        if (reportDeath() || endsFlight(reportInterruption())) return;
        // An air jump stays in this state for more than 0.3 seconds even if jump is let go early;
        // a first jump passes to falling at once.
        if (!rise()) reportIf(!isAirJump() || timeInState > k_minAirJumpSeconds, MESSAGE_FALL);
        steerUnlessAtWall();
    }

private:
    bool isAirJump() const { return owner->jumps > 1; }

    /// False once the jump is over.
    bool rise() {
        // Without impulseGiven, a slight sinking before the first impulse would end the jump
        // before it began.
        if (impulseGiven && verticalSpeed() < 0.0f) return false;
        if (!jumpHeld()) {
            owner->jumpReleased = true;
            return false;
        }
        jumpStrength *= k_jumpStrengthDecay;
        if (jumpStrength < k_minJumpStrength) return false;
        impulseGiven = true;
        owner->jump(input().getJumpInput() * jumpStrength);
        return true;
    }

    float jumpStrength = 0.0f;
    bool impulseGiven = false;
};

class StatePlayerFall : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onFixedUpdateFunc() override {
        if (reportDeath()) return;
        if (endsFlight(reportInterruption() || reportIf(owner->hitFloor(), MESSAGE_LAND) ||
                       reportIf(owner->canClimb(), MESSAGE_CLIMB)))
            return;
        if (pollAirJump()) {
            // A count of 0 becomes 1 here and 2 on entering the jump state, which makes it an air
            // jump and leaves none after it.
            owner->jumps = std::max(owner->jumps, 1);  // walking off a ledge uses up the first jump
            sendMessage(MESSAGE_DOUBLE_JUMP);
        }
        steerInAir();
    }
};

class StatePlayerLand : public StandingState {
public:
    using StandingState::StandingState;

    void onEnterFunc(const MessageArgs& args) override {
        playSound(owner->landSound);
        // The base call must stay, as this override would otherwise leave his feet without their
        // grip.
        StandingState::onEnterFunc(args);
        input().resetJumpInput();
    }

    void onFixedUpdateFunc() override {
        if (!reportDeathOrHurt()) sendMessage(stickPushed() ? MESSAGE_WALK : MESSAGE_IDLE);
    }
};

/// Clings to a wall.
class StatePlayerClimb : public PlayerState {
public:
    using PlayerState::PlayerState;

    // The jump count needs no reset here: the only route in is from falling, which has already
    // reset it.
    void onEnterFunc(const MessageArgs&) override { input().resetJumpInput(); }

    void onFixedUpdateFunc() override {
        if (reportInterruption() || reportIf(owner->hitFloor(), MESSAGE_LAND)) return;
        // Contact is tested before leavesWall because wallNormal keeps the last wall's direction.
        // Jump also comes before it, so jumping while steering away gives a wall jump, not a fall.
        if (reportIf(!owner->touchingWall, MESSAGE_FALL) || reportJump() || reportIf(leavesWall(), MESSAGE_FALL))
            return;
        owner->slideWall();
    }
};

class StatePlayerJumpWall : public PlayerState {
public:
    using PlayerState::PlayerState;

    // The count was reset when he caught the wall, so it becomes 1 and leaves one air jump.
    void onEnterFunc(const MessageArgs&) override {
        owner->jumpFromWall(input().getJumpInput());
        owner->jumpReleased = false;
        ++owner->jumps;
    }

    void onFixedUpdateFunc() override {
        if (reportDeath() || endsFlight(reportInterruption()) || reportIf(verticalSpeed() < 0.0f, MESSAGE_FALL)) return;
        reportIf(pollAirJump(), MESSAGE_DOUBLE_JUMP);
        if (verticalSpeed() <= k_wallJumpSteerSpeed) steerUnlessAtWall();
    }
};

class StatePlayerSwim : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onFixedUpdateFunc() override {
        // Out of the fluid he leaps if jump is held; otherwise the jump state passes him on to
        // falling in its first step.
        if (reportDeath() || endsFlight(reportDeathOrHurt()) || reportIf(!owner->inFluid, MESSAGE_JUMP)) return;
        owner->runSwimmingWithDir(stickX(), timeInState > k_plungeSeconds ? stickY() : 0.0f);
    }
};

class StatePlayerHurt : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onFixedUpdateFunc() override {
        if (timeInState < k_hurtSeconds) return;
        owner->hurtFlag = false;
        // Idle is sent even in mid-air, where its own test of his footing then makes him fall.
        sendMessage(owner->inFluid ? MESSAGE_SWIM : MESSAGE_IDLE);
    }
};

class StatePlayerDie : public PlayerState {
public:
    using PlayerState::PlayerState;
};

class StatePlayerClimbStairs : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onEnterFunc(const MessageArgs&) override {
        owner->useStairs(true);
        takeHold();
    }

    void onExitFunc() override { owner->useStairs(false); }

    void onFixedUpdateFunc() override {
        if (reportInterruption() || reportJump()) return;
        const bool moves = stickX() != 0.0f || stickY() != 0.0f;
        // On the floor, a stick pushed sideways or to negative y leaves the stairs. A centred
        // stick or a positive y keeps him on them, so he can start climbing from the floor.
        if (reportIf(moves && stickY() <= 0.0f && owner->hitFloor(), MESSAGE_LEAVE_STAIRS)) return;
        owner->runStairsWithDir(stickX(), stickY());
        // Neither message has a route below, so he stays in this state.
        sendMessage(moves ? MESSAGE_STAIRS_MOVE : MESSAGE_STAIRS_STOP);
    }
};

class StatePlayerClimbRope : public PlayerState {
public:
    using PlayerState::PlayerState;

    void onEnterFunc(const MessageArgs& args) override {
        rope = args.objectAs<Rope>();
        if (rope) rope->attach(owner);
        takeHold();
    }

    void onExitFunc() override {
        if (rope) rope->detach(owner);
    }

    void onFixedUpdateFunc() override {
        // The weak pointer is null once the rope is destroyed, or if the message brought none, and
        // he then falls. Fluid is not tested, as no route leads from the rope to swimming.
        if (reportDeathOrHurt() || reportJump() || reportIf(!rope, MESSAGE_LEAVE_ROPE)) return;
        const bool climbs = stickY() != 0.0f;
        sendMessage(climbs ? MESSAGE_ROPE_MOVE : MESSAGE_ROPE_STOP);
        if (climbs) rope->climb(owner, stickY());
        owner->runAirborneWithDir(stickX());
    }

private:
    engine::Weak<Rope> rope;
};

}

StatePlayerFSM::StatePlayerFSM(Character* player) : State("STATE_PLAYER_FSM", player) {
    StateBase* idle = addState<StatePlayerIdle>("STATE_PLAYER_IDLE");
    StateBase* walk = addState<StatePlayerWalk>("STATE_PLAYER_WALK");
    StateBase* push = addState<StatePlayerPush>("STATE_PLAYER_PUSH");
    StateBase* jump = addState<StatePlayerJump>("STATE_PLAYER_JUMP");
    StateBase* fall = addState<StatePlayerFall>("STATE_PLAYER_FALL");
    StateBase* land = addState<StatePlayerLand>("STATE_PLAYER_LAND");
    StateBase* climb = addState<StatePlayerClimb>("STATE_PLAYER_CLIMB");
    StateBase* jumpWall = addState<StatePlayerJumpWall>("STATE_PLAYER_JUMP_WALL");
    StateBase* swim = addState<StatePlayerSwim>("STATE_PLAYER_SWIM");
    StateBase* hurt = addState<StatePlayerHurt>("STATE_PLAYER_HURT");
    StateBase* die = addState<StatePlayerDie>("STATE_PLAYER_DIE");
    StateBase* stairs = addState<StatePlayerClimbStairs>("STATE_PLAYER_CLIMB_STAIRS");
    StateBase* rope = addState<StatePlayerClimbRope>("STATE_PLAYER_CLIMB_ROPE");

    // Hurt is left out, so a death during that state is taken up by idle or swim, which follow it.
    // No route leads out of die.
    const auto vulnerable = {idle, walk, push, jump, fall, land, climb, jumpWall, swim, stairs, rope};
    routeMessage(MESSAGE_DIE, vulnerable, die);
    routeMessage(MESSAGE_HURT, vulnerable, hurt);
    routeMessage(MESSAGE_IDLE, {walk, push, land, hurt}, idle);
    routeMessage(MESSAGE_WALK, {idle, push, land}, walk);
    routeMessage(MESSAGE_PUSH, {idle, walk}, push);
    routeMessage(MESSAGE_JUMP, {idle, walk, push, swim, stairs, rope}, jump);
    routeMessage(MESSAGE_JUMP, {climb}, jumpWall);
    routeMessage(MESSAGE_DOUBLE_JUMP, {fall, jumpWall}, jump);
    routeMessage(MESSAGE_FALL, {idle, walk, push, jump, climb, jumpWall}, fall);
    routeMessage(MESSAGE_LAND, {fall, climb}, land);
    routeMessage(MESSAGE_CLIMB, {fall}, climb);
    routeMessage(MESSAGE_SWIM, {idle, walk, push, jump, fall, climb, jumpWall, hurt, stairs}, swim);
    routeMessage(MESSAGE_CLIMB_STAIRS, {idle, walk, push, fall}, stairs);
    routeMessage(MESSAGE_LEAVE_STAIRS, {stairs}, fall);
    routeMessage(MESSAGE_CLIMB_ROPE, {idle, walk, jump, fall, jumpWall}, rope);
    routeMessage(MESSAGE_LEAVE_ROPE, {rope}, fall);
    start(idle);
}

}
