#pragma once

#include "views/NodeRenderer.h"

class Button;
class Profile;

namespace Components {

/// A button or a pressure plate, on or off.
class ButtonRenderer : public NodeRenderer<engine::Sprite> {
public:
    ButtonRenderer(Button* button, const Profile* profile);

    void receiveMessage(int id, const MessageArgs& args) override;
    void update(float dt) override;
    /// A locked switch shows as off.
    void lock(bool value);
    bool isLocked() const { return locked; }

private:
    const char* const onFrame;
    const char* const offFrame;
    bool locked = true;
};

}  // namespace Components
