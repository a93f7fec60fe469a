#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <concepts>
#include <string>
#include <variant>

class GameObject;
class b2Body;
class b2Fixture;

/// What objects, components, state machines and views say to each other. Arguments stand in brackets.
enum GAME_MESSAGES : int {
    MESSAGE_WALK = 0,
    MESSAGE_IDLE = 1,
    MESSAGE_JUMP = 2,
    MESSAGE_DOUBLE_JUMP = 3,
    MESSAGE_FALL = 4,
    MESSAGE_LAND = 5,
    MESSAGE_CLIMB = 6,  // clings to a wall
    MESSAGE_SWIM = 8,
    MESSAGE_DIE = 9,
    MESSAGE_HURT = 10,
    MESSAGE_PUSH = 11,  // also bends a plant to the right
    MESSAGE_GRAB = 12,  // now carries a crate
    MESSAGE_RELEASE = 13,
    MESSAGE_STAIRS_STOP = 14,
    MESSAGE_STAIRS_MOVE = 15,
    MESSAGE_FOLLOW_OBJECT = 16,   // (target, offset)
    MESSAGE_GO_TO_POSITION = 17,  // (position)
    MESSAGE_RESUME_PATROL = 18,
    MESSAGE_ALERT = 19,   // the target was glimpsed
    MESSAGE_VIGILE = 20,  // the target was lost
    MESSAGE_ALARM = 21,
    MESSAGE_ATTACK = 22,  // a bat's carries (the target's body)
    MESSAGE_SHOOT = 23,
    MESSAGE_CALM_DOWN = 24,
    MESSAGE_CLIMB_STAIRS = 25,  // (stairs)
    MESSAGE_LEAVE_STAIRS = 26,
    MESSAGE_CLIMB_ROPE = 27,  // (rope, true)
    MESSAGE_LEAVE_ROPE = 28,
    MESSAGE_ROPE_MOVE = 29,
    MESSAGE_ROPE_STOP = 30,
    MESSAGE_COME_OUT = 31,
    MESSAGE_TAKE_COVER = 32,
    MESSAGE_FLY_AWAY = 33,       // a bird's carries (the startling body)
    MESSAGE_SET_ENABLE = 34,     // (enabled)
    MESSAGE_SET_ANIMATION = 37,  // (name, loop)
    MESSAGE_TURN_ON = 38,
    MESSAGE_TURN_OFF = 39,
    MESSAGE_TOGGLE = 40,
    MESSAGE_ACTUATOR_ENTERS = 41,  // (the other object)
    MESSAGE_ACTUATOR_LEAVES = 42,  // (the other object)
    MESSAGE_REPOSITIONED = 43,     // (object, true when the move had to wait)
    MESSAGE_ACTIVATE = 44,
    MESSAGE_DEACTIVATE = 45,
    MESSAGE_RESUME_MOVE = 46,
    MESSAGE_DROP_BOMBS = 47,
    MESSAGE_LAUNCH_MISSILES = 48,
    MESSAGE_COCKPIT_HIT = 49,
    MESSAGE_COCKPIT_DESTROYED = 50,
    MESSAGE_RIGHT_LAUNCHER_HIT = 51,        // (attacker, fixture)
    MESSAGE_RIGHT_LAUNCHER_DESTROYED = 52,  // (attacker, fixture)
    MESSAGE_LEFT_LAUNCHER_HIT = 53,         // (attacker, fixture)
    MESSAGE_LEFT_LAUNCHER_DESTROYED = 54,   // (attacker, fixture)
    MESSAGE_OPEN_BOMB_HATCH = 55,
    MESSAGE_BOMB_HATCH_HIT = 56,        // (attacker, fixture)
    MESSAGE_BOMB_HATCH_DESTROYED = 57,  // (attacker, fixture)
    MESSAGE_BEND_LEFT = 58,
    MESSAGE_FLIP = 59,
    MESSAGE_DROP = 60,
};

/// The arguments of a message. One that is absent, or of another kind than asked for, reads as null or zero.
class MessageArgs {
public:
    /// One argument. Texts are not copied: delivery ends before the sender goes on.
    class Argument {
    public:
        Argument() = default;
        Argument(std::nullptr_t) {}
        Argument(GameObject* object) : value(object) {}
        Argument(b2Body* body) : value(body) {}
        Argument(b2Fixture* fixture) : value(fixture) {}
        Argument(const b2Vec2& point) : value(point) {}
        Argument(const char* text) : value(text) {}
        Argument(const std::string& text) : value(text.c_str()) {}
        Argument(std::integral auto number) : value(static_cast<int>(number)) {}
        Argument(float number) : value(number) {}

    private:
        friend class MessageArgs;
        std::variant<std::monostate, GameObject*, b2Body*, b2Fixture*, b2Vec2, const char*, int, float> value;
    };

    MessageArgs() = default;
    explicit MessageArgs(Argument first, Argument second = {}, Argument third = {}) : arguments{first, second, third} {}

    GameObject* object(int index = 0) const;
    template <class T>
    T* objectAs(int index = 0) const {
        return dynamic_cast<T*>(object(index));
    }
    b2Body* body(int index = 0) const;
    b2Fixture* fixture(int index = 0) const;
    b2Vec2 point(int index = 0) const;
    const char* text(int index = 0) const;  ///< empty when absent
    int integer(int index = 0) const;
    bool flag(int index = 0) const { return integer(index) != 0; }
    float number(int index = 0) const;

private:
    template <class T>
    T read(int index, T fallback) const;

    std::array<Argument, 3> arguments;
};
