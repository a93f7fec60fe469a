#pragma once

#include "core/GameObject.h"

/// One of a linked pair of gates. What enters one leaves the other, its velocity turned by how the two are placed.
class Teleporter : public GameObject {
public:
    Teleporter(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~Teleporter() override;

    /// Picks up nothing for that long.
    void setDelay(float seconds) { delay = seconds; }
    void teleport(GameObject* object);
    bool isLinked() const { return destination != nullptr; }

    void fixedUpdate(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void addLinkedObject(GameObject* object) override;
    void removeLinkedObject(GameObject* object) override;

protected:
    virtual void onTeleport(GameObject* object) = 0;

private:
    GameObject* travellerOf(b2Contact* contact) const;

    b2Mat22 frame;                      // along its facing, and across it with "up" kept upwards
    Teleporter* destination = nullptr;  // always mutual
    ObjectSet<> pending;
    float delay = 0.0f;
};
