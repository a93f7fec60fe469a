#pragma once

#include "core/GameObject.h"
#include "engine/base/Geometry.h"
#include "graphics/Rgb.h"

/// A region of a level with its own music, backgrounds, zoom, weather and ambient light. The camera stays inside it.
class Room : public GameObject {
public:
    Room(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~Room() override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// In metres, around its position.
    engine::Size getSize() const { return size; }
    /// The level's, unless the room has a "color".
    const Rgb& getAmbient() const { return ambient; }
    void setAmbient(float r, float g, float b) { ambient = {r, g, b}; }
    const std::string& getIconMapName() const { return iconMapName; }
    const std::string& getMusic() const { return music; }
    const std::string& getBackgroundNameFront() const { return backgroundNameFront; }
    const std::string& getBackgroundNameBack() const { return backgroundNameBack; }
    int getWeather() const { return weather; }
    /// 0 leaves the zoom as it is.
    float getZoom() const { return zoom; }

    static inline Events::Event<void, Room*> s_onRoomCreated;
    static inline Events::Event<void, Room*> s_onRoomDestroyed;
    /// Fired when the player enters or leaves, after the room manager has heard of it.
    static inline Events::Event<void, Room*> s_onPlayerVisits;

    bool visited = false;

private:
    Rgb ambient;
    int weather;
    std::string music;
    float zoom;
    std::string backgroundNameFront;
    std::string backgroundNameBack;
    std::string iconMapName;
    engine::Size size;
};
