#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace engine {

/// Its arguments written one after another, numbers in the "C" locale.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return text.str();
}

enum class LogLevel { Debug, Info, Error };

/// Debug lines show only when BRASSQUALL_VERBOSE is set. An error that was already logged is not logged again.
void writeLog(LogLevel level, const std::string& line);

template <class... Pieces>
void logDebug(const Pieces&... pieces) {
    writeLog(LogLevel::Debug, concat(pieces...));
}

template <class... Pieces>
void logInfo(const Pieces&... pieces) {
    writeLog(LogLevel::Info, concat(pieces...));
}

template <class... Pieces>
void logError(const Pieces&... pieces) {
    writeLog(LogLevel::Error, concat(pieces...));
}

/// The errors logged since the last call.
std::vector<std::string> takeLoggedErrors();

}
