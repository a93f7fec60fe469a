#pragma once

#include <string>

#include "core/Component.h"

class b2Contact;

namespace Components {

/// Runs an object's Lua script and tells it what happens to the object. Safe to call inside physics callbacks.
class ScriptComponent : public Component {
public:
    /// The name is that of the file, without ".lua".
    ScriptComponent(GameObject* owner, const std::string& scriptName);

    void update(float dt) override;
    void onDestroyed() override;
    void action(bool starts);
    void BeginContact(b2Contact* contact);
    void EndContact(b2Contact* contact);

    const std::string scriptName;

private:
    int load() const;
    void reportContact(const char* callback, b2Contact* contact) const;

    int scriptId = 0;  ///< 0 when loading failed
    bool started = false;
};

}  // namespace Components
