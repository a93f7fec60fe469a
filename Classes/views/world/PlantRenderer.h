#pragma once

#include "views/NodeRenderer.h"

class Profile;

namespace Components {

/// A plant that sways by itself, and bends with its profile's first animation (right) or its last (left).
class PlantRenderer : public NodeRenderer<engine::Sprite> {
public:
    PlantRenderer(GameObject* plant, const Profile* profile);

    void receiveMessage(int id, const MessageArgs& args) override;

private:
    void bend(const std::string& animation);

    std::string bendRight;
    std::string bendLeft;
};

}  // namespace Components
