#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tests/drive/Driver.h"

/// "left", "right", "up", "down", "jump", "shoot", "action", "pause" or "back".
std::optional<Key> keyNamed(const std::string& name);

/// Input events by frame, one a line: "FRAME press|release KEY", "FRAME touch ID X Y", "FRAME lift ID",
/// "FRAME background|foreground". Frames count from 0; "#" starts a comment.
class InputScript {
public:
    /// False, with the line logged, when one cannot be read.
    bool load(const std::string& path);
    /// Feeds in the events that come before that frame runs.
    void play(Driver& driver, int frame) const;

private:
    std::multimap<int, std::function<void(Driver&)>> events;
};
