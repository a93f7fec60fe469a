#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Application.h"

namespace engine {

/// Reads the command line, opens the window and runs the application until it is closed. Returns the exit status.
int runOnDesktop(int argc, char** argv, const std::string& title,
                 const std::function<std::unique_ptr<Application>()>& makeApplication);

}
