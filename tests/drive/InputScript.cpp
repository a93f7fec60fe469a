/*
 * Turns a text of timed input events into calls on a Driver. load() files each line under its
 * frame as a function ready to call, and play() calls those of one frame. The caller keeps the
 * frame count and has to ask for each number in turn, since events of a number that is skipped
 * stay unplayed.
 */
#include "tests/drive/InputScript.h"

#include <sstream>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {
std::function<void(Driver&)> parseEvent(std::istream& words) {
    std::string verb;
    std::string keyName;
    int id = 0;
    engine::Vec2 pixel;
    words >> verb;
    // The name is looked up before the key is bound, so the dereference below cannot meet an empty
    // optional.
    if ((verb == "press" || verb == "release") && words >> keyName && keyNamed(keyName)) {
        return std::bind(verb == "press" ? &Driver::press : &Driver::release, std::placeholders::_1,
                         *keyNamed(keyName));
    }
    if (verb == "touch" && words >> id >> pixel.x >> pixel.y) return [=](Driver& driver) { driver.touch(id, pixel); };
    if (verb == "lift" && words >> id) return [=](Driver& driver) { driver.lift(id); };
    if (verb == "background") return &Driver::enterBackground;
    if (verb == "foreground") return &Driver::enterForeground;
    // An empty function stands for an unknown verb or a missing or malformed argument; load()
    // reports it.
    return nullptr;
}
}

std::optional<Key> keyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{{"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},
                                                 {"down", Key::Down},     {"jump", Key::Jump},   {"shoot", Key::Shoot},
                                                 {"action", Key::Action}, {"pause", Key::Pause}, {"back", Key::Back}};
    return keys.contains(name) ? std::optional(keys.at(name)) : std::nullopt;
}

bool InputScript::load(const std::string& path) {
    const std::optional<std::string> text = engine::files::read(path);
    if (!text) engine::logError("Cannot read ", path);
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Without a "#", find() gives npos and the whole line is kept. "12 press jump # over the
        // gap" leaves "12 press jump ", filed under 12, while a blank line or a bare comment is
        // skipped.
        std::istringstream words(line.substr(0, line.find('#')));
        if ((words >> std::ws).eof()) continue;
        int frame = 0;
        auto event = words >> frame ? parseEvent(words) : nullptr;
        if (!event) {
            engine::logError(path, ": cannot read \"", line, '"');
            return false;
        }
        events.emplace(frame, std::move(event));
    }
    return text.has_value();
}

void InputScript::play(Driver& driver, int frame) const {
    // Events of the same frame keep the order in which they were loaded, and lines need not be
    // sorted by frame.
    for (auto [event, end] = events.equal_range(frame); event != end; ++event) event->second(driver);
}
