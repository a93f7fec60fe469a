#pragma once

#include "core/Component.h"
#include "views/ViewNodes.h"

class Profile;

namespace Components {

/// Base of the views of doors: it follows the switching messages.
class DoorRenderer : public RenderComponent {
public:
    void receiveMessage(int id, const MessageArgs& args) override;

    /// Nothing when it is so already.
    void open() { setOpen(true); }
    void close() { setOpen(false); }

protected:
    DoorRenderer(GameObject* owner, const Profile* profile);

    /// Starts the movement to the new `isOpen`, in place of one that is under way.
    virtual void animate() = 0;

    bool isOpen;

private:
    void setOpen(bool value);
};

/// The sliding wall door, stretched over its opening.
class InternalDoorRenderer : public DoorRenderer {
public:
    InternalDoorRenderer(GameObject* owner, const Profile* profile);

    void setVisible(bool visible) override { sprite->setVisible(visible); }

    OwnedNode<engine::Sprite> sprite;

private:
    void animate() override;
};

/// Two leaves that slide apart behind a frame.
class ExitDoorRenderer : public DoorRenderer {
public:
    ExitDoorRenderer(GameObject* owner, const Profile* profile);

    void setVisible(bool visible) override;

    OwnedNode<engine::Sprite> rightLeaf;
    OwnedNode<engine::Sprite> leftLeaf;
    OwnedNode<engine::Sprite> frame;

private:
    void animate() override;
    engine::Vec2 leafPosition(float side) const;
};

}
