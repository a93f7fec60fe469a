/*
 * Supplies a minimal game object that records steps, updates, contacts and messages, and a fixture
 * that places such objects in a running level. A test creates one with probe(), sets its callbacks
 * if it needs them, runs the level and reads the recorded fields.
 */
#pragma once

#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "tests/support/LevelTest.h"

/// A plain object that counts what happens to it: a box of one metre, or nothing at all.
class Probe : public GameObject {
public:
    // Without a type no body is built, so the object takes part in updates and messages but has no
    // fixture to touch others with.
    Probe(const Profile* profile, const b2Vec2& position, b2World* world, std::optional<b2BodyType> type)
        : GameObject(profile, position, true, world) {
        if (type) setMainBody(BodyBuilder(*type, position).fixture(FixtureBuilder::box(0.5f, 0.5f)).build(world));
    }

    void fixedUpdate(float dt) override {
        GameObject::fixedUpdate(dt);
        ++steps;
    }
    void update(float dt) override {
        GameObject::update(dt);
        lastUpdate = dt;
    }
    void BeginContact(b2Contact* contact) override {
        GameObject::BeginContact(contact);
        if (onBegin) onBegin(otherObject(contact));
    }
    void EndContact(b2Contact* contact) override {
        GameObject::EndContact(contact);
        if (onEnd) onEnd(otherObject(contact));
    }
    void receiveMessage(int messageId, const MessageArgs& args) override {
        // Noted before the base class handles it, so messages appear in order of arrival even if
        // handling one sends another.
        heard.push_back(messageId);
        GameObject::receiveMessage(messageId, args);
    }

    std::function<void(GameObject*)> onBegin;
    std::function<void(GameObject*)> onEnd;
    std::vector<int> heard;
    int steps = 0;
    // Negative until the first update, which tells "never updated" from an update with a step of
    // zero.
    float lastUpdate = -1.0f;
};

/// A running level into which tests put probes.
class ProbeTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start({.file = "map0.tmx"});
    }

    Probe* probe(const b2Vec2& position, std::optional<b2BodyType> type = {}, const engine::ValueMap& attributes = {}) {
        // A copy, so the attributes set for one probe do not leak into the cached profile that
        // others share.
        Profile profile = *Profile::profileWithName("Waypoint.plist");
        for (const auto& [key, value] : attributes) profile.setDefaultAttributeForKey(key, value);
        // The level's object list takes ownership; the returned pointer only observes and is valid
        // as long as the object stays in the level.
        return objects().addGameObject(std::make_unique<Probe>(&profile, position, objects().world, type));
    }
};
