/*
 * Enters the desktop runner, passing a callback that makes the application object.
 */
#include "app/GameApplication.h"
#include "engine/platform/Desktop.h"

int main(int argc, char** argv) {
    return engine::runOnDesktop(argc, argv, "Brassquall", [] { return std::make_unique<GameApplication>(); });
}
