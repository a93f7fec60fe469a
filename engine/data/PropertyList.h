#pragma once

#include <optional>
#include <string>

#include "engine/data/Value.h"

/// Property lists whose top level is a dictionary, read in binary or in XML (with or without a byte-order mark) and
/// written in XML. A missing or broken one is logged with its name.
namespace engine::plist {

std::optional<ValueMap> readAsset(const std::string& name);
std::optional<ValueMap> readFile(const std::string& path);

/// Replaces the file atomically.
bool writeFile(const std::string& path, const ValueMap& content);

}
