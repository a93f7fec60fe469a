/*
 * Answers with the overriding language if one is set, else with the first locale that SDL reports;
 * an empty override hands the choice back to the system.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Lasting.h"

namespace engine {
namespace {
Lasting<std::string> s_languageOverride;
}

std::string getSystemLanguage() {
    if (!s_languageOverride->empty()) return *s_languageOverride;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so an empty list also gives "en".
    if (!locale || !locale->language) return "en";
    return locale->country ? std::string(locale->language) + '_' + locale->country : locale->language;
}

void overrideSystemLanguage(std::string language) {
    *s_languageOverride = std::move(language);
}

}
