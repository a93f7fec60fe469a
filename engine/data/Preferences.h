#pragma once

#include <string>

/// The user's stored options. Changes reach the disk with flush().
namespace engine::preferences {

bool getBool(const std::string& key, bool fallback);
void setBool(const std::string& key, bool value);
void flush();

}
