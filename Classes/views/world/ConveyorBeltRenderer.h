#pragma once

#include "views/NodeRenderer.h"

class Profile;

namespace Components {

/// A running belt: a row of pieces, one to a tile, between two rounded ends.
class ConveyorBeltRenderer : public NodeRenderer<> {
public:
    ConveyorBeltRenderer(GameObject* belt, const Profile* profile);
};

}  // namespace Components
