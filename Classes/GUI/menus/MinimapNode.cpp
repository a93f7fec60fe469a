/*
 * Draws the level's rooms as icons in a node whose space is the level's own, and scales and shifts
 * that node so that all the added rooms fit in the frame. Adding a room creates its icon, sets its
 * look and widens the bounds; later visits change only the look. The player's mark lives in the
 * same space, so update can give it his world position as it is.
 */
#include "GUI/menus/MinimapNode.h"

#include <algorithm>

#include "GUI/Widgets.h"
#include "core/GameObjectManager.h"
#include "engine/scene/Specimens.h"
#include "level/RoomManager.h"
#include "player/Character.h"
#include "world/Room.h"

using namespace engine;

namespace {

constexpr float k_fill = 0.9f;  // of the frame
constexpr float k_dotScale = 2.0f;
constexpr float k_dotBlinkSeconds = 1.5f;
constexpr int k_dotZ = 10;
constexpr Color3 k_otherRoomColour{166, 166, 166};
constexpr int k_otherRoomOpacity = 170;
constexpr float k_pulseSeconds = 0.5f;

Vec2 positionOf(const GameObject& object) {
    return {object.getWorldPos().x, object.getWorldPos().y};
}

/// Unfiltered, so that its pixels stay sharp; null for a missing or broken picture.
Texture* roomPicture(const std::string& file) {
    Texture* picture = textures::get(file);
    if (picture == textures::blank()) return nullptr;
    picture->setFilter(Filter::Nearest);
    return picture;
}

Rect merged(const Rect& a, const Rect& b) {
    // The result also covers any gap between the two: spans of 0 to 4 and 6 to 9 give 0 to 9.
    const Vec2 low{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
    return {low, {std::max(a.maxX(), b.maxX()) - low.x, std::max(a.maxY(), b.maxY()) - low.y}};
}

}

MinimapNode::MinimapNode()
    : frame(Sprite::createWithFrame("minimapFrame.png")),
      content(Node::create()),
      dot(Sprite::createWithFrame("dot.png")) {
    addChild(frame);
    addChild(content);
    content->setVisible(false);  // until a room gives it a scale
    content->addChild(dot, k_dotZ);
    dot->runAction(act::forever(act::blink(k_dotBlinkSeconds, 1)));
    playerVisits = Room::s_onPlayerVisits.subscribe([this](Room* room) { onPlayerVisits(room); });
    scheduleUpdate();
}

void MinimapNode::preload(const std::string& picture) {
    specimens::add(roomPicture(picture));
}

void MinimapNode::addRoom(Room* room) {
    const Size size = room->getSize();
    if (icons.contains(room) || room->getIconMapName().empty() || size.width <= 0.0f || size.height <= 0.0f) return;
    Texture* picture = roomPicture(room->getIconMapName());
    if (!picture) return;

    Sprite* icon = icons[room] = Sprite::create(picture);
    icon->setPosition(positionOf(*room));
    gui::scaleToWidth(icon, size.width);
    content->addChild(icon);
    // The icon must be in the map by now, since onPlayerVisits ignores rooms that have none.
    onPlayerVisits(room);
    // A room's position is its centre, so half its size is taken off: a room of 8 by 4 at (10, 5)
    // starts at (6, 3). Rooms not yet seen count as well, so the scale does not jump when one is
    // revealed.
    fitIn({positionOf(*room) - size.center(), size});
}

void MinimapNode::fitIn(const Rect& area) {
    bounds = merged(bounds.value_or(area), area);
    const Size room = frame->getContentSize() * k_fill;
    // The tighter side decides: with 180 by 90 to fill and bounds of 60 by 45, the scale is min(3,
    // 2) = 2. addRoom lets no empty size through, so neither division is by zero.
    const float scale = std::min(room.width / bounds->size.width, room.height / bounds->size.height);
    content->setVisible(scale > 0.0f);
    content->setScale(scale);
    // Brings the middle of the bounds to this node's origin: at scale 2, a centre of (30, 20)
    // needs (-60, -40).
    content->setPosition(-bounds->center() * scale);
    // Undoes the content's scale, so the mark keeps its size on the screen however large the level
    // is.
    dot->setScale(k_dotScale / scale);
}

void MinimapNode::update(float) {
    if (const Character* player = GameObjectManager::getInstance()->player) dot->setPosition(positionOf(*player));
}

void MinimapNode::onPlayerVisits(Room* room) {
    if (!icons.contains(room)) return;
    Sprite* icon = icons[room];
    const bool isCurrent = room == RoomManager::getInstance()->getCurrentRoom();
    // A pulse left from an earlier visit would go on changing the opacity that is set below. The
    // room that the player has left is dimmed only when the event comes for it too.
    icon->stopAllActions();
    icon->setVisible(isCurrent || room->visited);
    icon->setColor(isCurrent ? k_white : k_otherRoomColour);
    icon->setOpacity(isCurrent ? 255 : k_otherRoomOpacity);
    if (!isCurrent) return;
    icon->runAction(
        act::forever(act::sequence({act::fadeTo(k_pulseSeconds, k_otherRoomOpacity), act::fadeIn(k_pulseSeconds)})));
}
