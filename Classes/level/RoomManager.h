#pragma once

#include <string>
#include <vector>

#include "core/Events.h"
#include "core/ObjectSet.h"
#include "core/Singleton.h"

class Room;

/// Knows the level's rooms, picks the one that the player is in, and gives the level that room's look and sound.
class RoomManager : public Singleton<RoomManager> {
public:
    RoomManager();

    void addRoom(Room* room);
    void removeRoom(Room* room);
    const std::vector<Room*>& getRooms() const { return rooms; }
    /// Null until the player first enters a room. It stays current while he is in none.
    Room* getCurrentRoom() const { return currentRoom; }

    void addVisitedRoom(Room* room);
    void removeVisitedRoom(Room* room);
    void onChangeRoom();

    void setMusic(const std::string& file);
    /// Needs both names.
    void setBkg(const std::string& back, const std::string& front);

    void setDefaultBackgroundMusic(const std::string& file) { defaultBackgroundMusic = file; }
    void setDefaultBkg(const std::string& back, const std::string& front);
    void setDefaultZoom(float zoom) { defaultZoom = zoom; }

    // The level's own values, for reference: rooms do not fall back to them.
    std::string defaultBackgroundMusic;
    std::string defaultBackgroundBack;
    std::string defaultBackgroundFront;
    float defaultZoom = 0.0f;

private:
    void enter(Room* room);

    Room* currentRoom = nullptr;
    ObjectSet<Room> visitedRooms;  // those that the player touches now
    std::vector<Room*> rooms;
    std::string backgroundBack;
    std::string backgroundFront;
    Events::Subscription roomCreated;
    Events::Subscription roomDestroyed;
};
