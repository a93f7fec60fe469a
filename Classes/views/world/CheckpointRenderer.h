#pragma once

#include "views/ExploitableRenderComponent.h"

namespace Components {

/// A checkpoint's flag, raised by MESSAGE_ACTIVATE and lowered by MESSAGE_DEACTIVATE.
class CheckpointRenderer : public ExploitableRenderComponent {
public:
    CheckpointRenderer(GameObject* owner, const Profile* profile);

    void receiveMessage(int id, const MessageArgs& args) override;
    void setActivated(bool activated);
};

}
