/*
 * Follows which rooms the player touches and applies a room's music, background, zoom, weather and
 * ambient light when it becomes current. Creation and destruction events keep the list of rooms up
 * to date, while visits change a separate set. Each change of that set leads to onChangeRoom,
 * which decides whether another room must be entered.
 */
#include "level/RoomManager.h"

#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/MainLayer.h"
#include "world/Room.h"

namespace {
constexpr float k_fadeInSeconds = 0.5f;
}

RoomManager::RoomManager()
    : roomCreated(Room::s_onRoomCreated.subscribe([this](Room* room) { addRoom(room); })),
      roomDestroyed(Room::s_onRoomDestroyed.subscribe([this](Room* room) { removeRoom(room); })) {}

void RoomManager::addRoom(Room* room) {
    rooms.push_back(room);
}

// The pointer has to leave all three places, or it would dangle after the room is destroyed. No
// other room is entered here; that waits for the next onChangeRoom.
void RoomManager::removeRoom(Room* room) {
    std::erase(rooms, room);
    visitedRooms.erase(room);
    if (currentRoom == room) currentRoom = nullptr;
}

void RoomManager::addVisitedRoom(Room* room) {
    if (visitedRooms.contains(room)) return;
    visitedRooms.insert(room);
    onChangeRoom();
}

void RoomManager::removeVisitedRoom(Room* room) {
    if (!visitedRooms.contains(room)) return;
    visitedRooms.erase(room);
    onChangeRoom();
}

// The current room is kept for as long as it is touched, so overlapping rooms do not flicker.
// Going from A to B, the set grows from {A} to {A, B} and A stays; once A is left, {B} no longer
// holds the current room and B is entered. With an empty set, or a target that is absent or dead,
// nothing changes.
void RoomManager::onChangeRoom() {
    const GameObject* target = getEnemyTarget();
    if (!target || target->life <= 0.0f || visitedRooms.empty()) return;
    if (!currentRoom || !visitedRooms.contains(currentRoom)) enter(*visitedRooms.begin());
}

void RoomManager::enter(Room* room) {
    GraphicsManager* graphics = GraphicsManager::getInstance();
    currentRoom = room;
    setMusic(room->getMusic());
    setBkg(room->getBackgroundNameBack(), room->getBackgroundNameFront());
    // A zoom of 0 or less means that the room sets none, and the zoom in force stays. Empty music
    // or background names work likewise, but weather and ambient light are replaced on every
    // entry.
    if (room->getZoom() > 0.0f) graphics->setLevelZoom(room->getZoom());
    WeatherSystem::getInstance()->setEffect(room->getWeather());
    Box2dShadowEngine::getInstance()->ambientColor = room->getAmbient();
    graphics->activeFadeInEffect(k_fadeInSeconds);
}

void RoomManager::setMusic(const std::string& file) {
    if (file.empty() || !GameOptions::s_musicActive) return;
    FadeMusicManager* fader = FadeMusicManager::getInstance();
    // Neighbouring rooms may share a track, which then plays on instead of starting again.
    if (file != fader->getCurrentTrack()) fader->fadeInBackgroundMusic(file, /*loop=*/true);
}

void RoomManager::setBkg(const std::string& back, const std::string& front) {
    if (back.empty() || front.empty() || (back == backgroundBack && front == backgroundFront)) return;
    backgroundBack = back;
    backgroundFront = front;
    GraphicsManager::getInstance()->getMainLayer()->setBkg(back, front);
}

void RoomManager::setDefaultBkg(const std::string& back, const std::string& front) {
    defaultBackgroundBack = back;
    defaultBackgroundFront = front;
}
