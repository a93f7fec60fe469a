/*
 * Gives the game its words by key, along with the font name and the three sizes that go with them.
 * Code elsewhere can use the translate function, which fetches the shared instance and looks the
 * key up there.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "core/Singleton.h"

/// The texts and the font of the player's language.
class LanguageManager : public Singleton<LanguageManager> {
public:
    LanguageManager();

    /// The key itself when it has no translation.
    std::string getStringForKey(const std::string& key) const;
    std::string getString(const std::string& key) const { return getStringForKey(key); }
    const std::string& getFont() const { return font; }
    float getFontSizeSmall() const { return fontSizeSmall; }
    float getFontSizeMedium() const { return fontSizeMedium; }
    float getFontSizeBig() const { return fontSizeBig; }

private:
    bool loadStrings(const std::string& code);
    void loadFont(const std::string& code);

    std::unordered_map<std::string, std::string> strings;
    std::string font;
    float fontSizeSmall = 10.0f;  // points
    float fontSizeMedium = 14.0f;
    float fontSizeBig = 24.0f;
};

// Returns a copy, which the caller may keep. An untranslated key comes back unchanged.
inline std::string translate(const std::string& key) {
    return LanguageManager::getInstance()->getString(key);
}
