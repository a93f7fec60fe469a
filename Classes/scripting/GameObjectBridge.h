#pragma once

#include <box2d/b2_math.h>

#include <string>
#include <vector>

#include "GUI/DialogBox/DialogBoxDelegate.h"
#include "core/NonCopiable.h"
#include "engine/base/Weak.h"

class GameObject;

/// One game object as the scripts see it. Its operations need the object to exist: the Lua binding sees to that.
class GameObjectBridge : public DialogBoxDelegate, public engine::Trackable, NonCopiable {
public:
    explicit GameObjectBridge(GameObject* object);
    explicit GameObjectBridge(int id);

    /// Null once it is gone, and for an id that no object has.
    GameObject* getObject() const { return object; }

    void setEnable(bool enable) const;
    bool isEnable() const;
    void turnOn(bool on) const;
    void setPos(const b2Vec2& position) const;
    b2Vec2 getPos() const;
    const std::string& getName() const;
    int getID() const;
    bool isFlipped() const;
    void say(const std::vector<std::string>& texts);
    void showEmoticon(int emotion) const;
    void hideEmoticon() const;
    void setLifeBarVisible(bool visible) const;
    bool isPlayer() const;
    void moveTo(float x, float y, float seconds) const;
    void throwTo(float x, float y, float seconds) const;
    void rotateTo(float angle, float seconds) const;
    void stop() const;
    void setAnimation(const std::string& name, bool loop) const;
    void setFlipped(bool flip) const;
    void attachTo(unsigned parentId, const b2Vec2& offset);
    void enablePhysics(bool on) const;
    void destroyObject() const;
    void kill() const;
    void setLinearVelocity(const b2Vec2& velocity) const;

    /// Whether the object hangs where a script has hung it.
    bool isAttachedByScript() const;

    /// Turns the object and all that hangs on it.
    static void flipRecursively(GameObject* object, bool flip);

    void dialogBoxAllTextFinished(DialogBox* box) override;

private:
    engine::Weak<GameObject> object;
    engine::Weak<GameObject> scriptedParent;
};
