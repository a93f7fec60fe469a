/*
 * Prints log lines to stderr and holds the errors in a list until takeLoggedErrors() empties it.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/Lasting.h"

namespace engine {
namespace {
Lasting<std::vector<std::string>> s_errors;
}

void writeLog(LogLevel level, const std::string& line) {
    // Read once, at the first call; later changes to the environment have no effect.
    static const bool verbose = std::getenv("BRASSQUALL_VERBOSE") != nullptr;
    if (level == LogLevel::Debug && !verbose) return;
    if (level == LogLevel::Error) {
        // Compares only with errors not yet taken.
        if (std::ranges::find(*s_errors, line) != s_errors->end()) return;
        s_errors->push_back(line);
    }
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
}

std::vector<std::string> takeLoggedErrors() {
    return std::exchange(*s_errors, {});
}

}
