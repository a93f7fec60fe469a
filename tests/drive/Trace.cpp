/*
 * Writes a snapshot of the game as one JSON object, with its fields in a fixed order so that
 * traces of two runs can be compared line by line. traceLine() fills in the frame's own fields and
 * hands each game object to TraceWriter, which adds typed helpers to RapidJSON's writer. The
 * sounds are those of the latest frame, so it has to be called before the next one runs.
 */
#include "tests/drive/Trace.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/GameObjectManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "tests/drive/Driver.h"

namespace {
// Further digits are cut off, not rounded: 0.123456 is written as 0.1234.
constexpr int k_decimals = 4;

class TraceWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;

    void field(const char* key, std::string_view text) {
        Key(key);
        String(text.data(), text.size());
    }

    void field(const char* key, int number) {
        Key(key);
        Int(number);
    }

    void field(const char* key, float number) {
        Key(key);
        // JSON has no NaN or infinity; the writer would refuse them and leave the key without a
        // value.
        std::isfinite(number) ? Double(number) : Null();
    }

    void object(const GameObject& object) {
        const b2Vec2 velocity = object.getMainBody() ? object.getMainBody()->GetLinearVelocity() : b2Vec2_zero;
        StartObject();
        field("class", object.getClassName());
        field("name", object.name);
        field("x", object.getWorldPos().x);
        field("y", object.getWorldPos().y);
        field("vx", velocity.x);
        field("vy", velocity.y);
        field("life", object.life);
        // Written out by hand because field() has no overload for bool and would print it as the
        // number 1 or 0.
        Key("enabled");
        Bool(object.enable);
        EndObject();
    }
};
}

std::string traceLine(const Driver& driver, int frame) {
    const GameObjectManager* world = GameObjectManager::findInstance();
    rapidjson::StringBuffer line;
    TraceWriter writer(line);
    writer.SetMaxDecimalPlaces(k_decimals);

    writer.StartObject();
    writer.field("frame", frame);
    writer.field("scene", driver.sceneName());
    writer.field("level", driver.levelName());
    writer.field("gameTime", world ? world->gameTime : 0.0f);
    writer.field("drawCalls", engine::renderer().getDrawCalls());
    writer.Key("sounds");
    writer.StartArray();
    for (const std::string& file : engine::audio::getStartedThisFrame()) writer.String(file.c_str());
    writer.EndArray();
    writer.Key("objects");
    writer.StartArray();
    // Without a world the array is still written, but empty, so that each line has the same keys.
    if (world) {
        for (const auto& object : world->getObjects()) writer.object(*object);
    }
    writer.EndArray();
    writer.EndObject();
    return line.GetString();
}
