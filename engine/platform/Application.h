#pragma once

#include <string>

namespace engine {

/// What the engine runs: told of the launch, and of each time the window is put away and brought back.
class Application {
public:
    virtual ~Application() = default;

    /// The window and its GL context exist. False ends the program.
    virtual bool onLaunch() = 0;
    /// Also called when the window is closed.
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// The user's language as "en" or, with a country, "zh_TW".
std::string getSystemLanguage();
void overrideSystemLanguage(std::string language);

}
