/*
 * Turns particle files into EmitterSettings and keeps them by file name. load() reads a file on
 * its first request, parse() fills the settings from the dictionary, and later calls get the same
 * object until forgetAll() empties the cache. snow() builds its settings in code and bypasses the
 * cache.
 */
#include "engine/particles/EmitterSettings.h"

#include <algorithm>
#include <map>

#include "engine/base/Random.h"
#include "engine/data/PropertyList.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {
constexpr int k_particleLimit = 4000;

float numberAt(const Value& list, std::size_t index) {
    return index < list.asList().size() ? list.asList()[index].asFloat() : 0.0f;
}

EmitterSettings parse(const Value& file) {
    // An absent key leaves the field's default, which keeps endSize at k_keepSize. A short list is
    // filled with zeros: [12] gives {12, 0}.
    const auto pair = [&]<class Pair>(const char* key, Pair& field) {
        if (!file[key].isNone()) field = Pair{numberAt(file[key], 0), numberAt(file[key], 1)};
    };

    EmitterSettings settings;
    settings.texture = file["texture"].asString();
    settings.additive = file["additive"].asBool();
    // A negative limit would become a huge size in the emitter's reserve().
    settings.maxParticles = std::clamp(file["maxParticles"].asInt(), 0, k_particleLimit);
    if (!file["duration"].isNone()) settings.duration = file["duration"].asFloat();
    settings.rate = file["rate"].asFloat();
    settings.burst = file["burst"].asInt();
    settings.drag = file["drag"].asFloat();
    pair("life", settings.life);
    pair("sourcePosition", settings.sourcePosition);
    pair("positionVariance", settings.positionVariance);
    pair("angle", settings.angle);
    pair("radius", settings.radius);
    pair("speed", settings.speed);
    pair("gravity", settings.gravity);
    pair("sway", settings.sway);
    pair("startSize", settings.startSize);
    pair("endSize", settings.endSize);
    pair("rotation", settings.rotation);
    pair("spin", settings.spin);
    for (const Value& color : file["colors"].asList()) {
        // A colour of only three numbers gets alpha 0 and is invisible.
        settings.colors.push_back({numberAt(color, 0), numberAt(color, 1), numberAt(color, 2), numberAt(color, 3)});
    }
    return settings;
}

std::map<std::string, EmitterSettings>& loaded() {
    static std::map<std::string, EmitterSettings> s_loaded;
    return s_loaded;
}
}

float Varying::draw() const {
    return variance == 0.0f ? mean : random::range(mean - variance, mean + variance);
}

const EmitterSettings& EmitterSettings::load(const std::string& file) {
    const auto [entry, isNew] = loaded().try_emplace(file);
    // The entry exists before the read, so a failed file is cached as well and not tried again
    // until forgetAll(). That call also ends the life of the references handed out; further loads
    // do not.
    if (isNew) {
        const auto content = plist::readAsset(file);
        // The duration of 0 makes the emitter stop at its first update, so one that removes itself
        // does not linger.
        entry->second = parse(content.value_or(ValueMap{{"duration", 0}}));
    }
    return entry->second;
}

void EmitterSettings::forgetAll() {
    loaded().clear();
}

EmitterSettings EmitterSettings::snow() {
    EmitterSettings settings;
    settings.maxParticles = 300;
    // With lives of up to 11.5 seconds, about 26 * 11.5 = 299 flakes are alive at most, just under
    // the limit.
    settings.rate = 26.0f;
    settings.life = {10.0f, 1.5f};
    settings.positionVariance = {0.65f * stage().getWindowSize().width, 0.0f};  // wind blows flakes in from the sides
    settings.angle = {-95.0f, 12.0f};
    settings.speed = {36.0f, 14.0f};
    settings.gravity = {0.0f, -1.5f};
    settings.sway = {5.0f, 4.0f};
    settings.startSize = {10.0f, 5.0f};
    settings.colors = {{1.0f, 1.0f, 1.0f, 0.9f}};
    return settings;
}

}
