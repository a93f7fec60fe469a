/*
 * Rebuilds the language singleton for a chosen system language and checks which texts and fonts it
 * then serves. Cases run either on the shipped language files or on small ones written just before
 * loading, so assets must be written before load() is called.
 */
#include "core/LanguageManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTest.h"

class LanguageTest : public GameTest {
protected:
    // The singleton is destroyed so that getInstance() builds it anew under the overridden
    // language. A reference from an earlier call must not be used after this.
    const LanguageManager& load(const std::string& systemLanguage) {
        engine::overrideSystemLanguage(systemLanguage);
        engine::files::purgeLookupCache();
        LanguageManager::destroyInstance();
        return *LanguageManager::getInstance();
    }
};

TEST_F(LanguageTest, FollowsTheSystemLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"nl_NL", "Continue"},   {"de_AT", "Fortsetzen"}, {"es", "Continuar"},
        {"ja_JP", "つづきから"}, {"zh_TW", "繼續遊戲"},   {"zh_CN", "继续游戏"},
    };
    for (const auto& [language, text] : cases) EXPECT_EQ(load(language).getString("Continue"), text) << language;
}

TEST_F(LanguageTest, TextsAreNoFormatsAndBadEntriesCountAsMissing) {
    writeAsset("language/en.json", R"({"full": "100%% %s%n", "number": 7})");
    writeAsset("fonts/fonts.json", R"({"en": {"fontFile": "a.ttf", "smallFontSize": "1", "mediumFontSize": 2}})");
    const LanguageManager& language = load("en");
    expectError("fonts.json");
    // Only the doubled percent sign is folded; %s and %n stay as plain text.
    EXPECT_EQ(language.getString("full"), "100% %s%n");
    EXPECT_EQ(language.getString("number"), "number");
    // One size given as a string voids the whole entry, so even the valid medium size of 2 is not
    // taken.
    EXPECT_EQ(language.getFont(), "");
    EXPECT_GT(language.getFontSizeMedium(), 2);

    writeAsset("language/en.json", "[[");
    EXPECT_EQ(load("en").getString("full"), "full");
    expectError("en.json");
}
