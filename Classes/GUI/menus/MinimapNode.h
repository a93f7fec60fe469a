#pragma once

#include <map>
#include <optional>

#include "core/Events.h"
#include "engine/scene/Sprite.h"

class Room;

/// The rooms that the player has seen, centred on this node, with a blinking mark where he is.
class MinimapNode : public engine::Node {
public:
    static MinimapNode* create() { return engine::make<MinimapNode>(); }
    MinimapNode();
    /// Readies a room's picture as the level loads, so that opening the map neither uploads nor compiles anything.
    static void preload(const std::string& picture);

    /// A room without a picture or a size is left off.
    void addRoom(Room* room);
    void update(float dt) override;

private:
    void onPlayerVisits(Room* room);
    void fitIn(const engine::Rect& area);

    engine::Ref<engine::Sprite> frame;
    engine::Ref<engine::Node> content;  // its space is the level's, in metres
    engine::Ref<engine::Sprite> dot;
    std::map<const Room*, engine::Ref<engine::Sprite>> icons;
    std::optional<engine::Rect> bounds;
    Events::Subscription playerVisits;
};
