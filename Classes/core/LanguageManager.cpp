/*
 * Picks a language code from the system language, then reads the texts from that code's JSON file
 * and the font from a table shared by the languages. The constructor does both, and tries the font
 * only when the texts were read. Failure is not fatal: getStringForKey answers with the key itself
 * when a text is missing, and the font settings stay as they were.
 */
#include "core/LanguageManager.h"

#include <rapidjson/document.h>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* k_fontTable = "fonts.json";
constexpr double k_maxFontSize = 1000.0;

// A system language, with or without its country, and the code that our files know it by.
constexpr std::pair<std::string_view, std::string_view> k_languageCodes[] = {
    {"zh_TW", "zh-Hant"}, {"zh_HK", "zh-Hant"}, {"zh_MO", "zh-Hant"}, {"zh", "zh-Hans"}, {"fr", "fr"}, {"it", "it"},
    {"de", "ge"},         {"es", "sp"},         {"ru", "ru"},         {"ko", "ko"},      {"ja", "jp"},
};

std::string codeOf(std::string_view language) {
    const std::string_view withoutCountry = language.substr(0, language.find('_'));
    // The rows with a country have to precede plain zh: zh_TW stops at zh-Hant, while zh_CN
    // matches no full name and reaches zh-Hans through zh. Likewise de_AT gives ge, and pt_BR,
    // which fits no row, gives en.
    for (const auto& [name, code] : k_languageCodes) {
        if (language == name || withoutCountry == name || language == code) return std::string(code);
    }
    return "en";
}

bool readObject(const std::string& file, rapidjson::Document& document) {
    const auto text = engine::files::readAsset(file);
    if (!text) return false;
    // The iterative parser keeps deep nesting from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text->c_str());
    if (!document.HasParseError() && document.IsObject()) return true;
    engine::logError(file, " is not a JSON object");
    return false;
}

/// Null unless the value is an object with that member.
const rapidjson::Value& memberOf(const rapidjson::Value& value, const char* name) {
    // Static, since a reference to it is returned. It lets loadFont chain its lookups without
    // checking each step.
    static const rapidjson::Value null;
    return value.IsObject() && value.HasMember(name) ? value[name] : null;
}

bool isFontSize(const rapidjson::Value& value) {
    return value.IsNumber() && value.GetDouble() > 0.0 && value.GetDouble() < k_maxFontSize;
}

std::string withPlainPercentSigns(std::string text) {
    // Searching on after the sign that was kept turns %%%% into %% and not into a single sign.
    for (auto at = text.find("%%"); at != text.npos; at = text.find("%%", at + 1)) text.erase(at, 1);
    return text;
}

}

LanguageManager::LanguageManager() {
    const std::string code = codeOf(engine::getSystemLanguage());
    if (loadStrings(code)) loadFont(code);
}

bool LanguageManager::loadStrings(const std::string& code) {
    rapidjson::Document table;
    if (!readObject(code + ".json", table)) return false;
    for (const auto& entry : table.GetObject()) {
        if (!entry.value.IsString()) continue;
        strings.emplace(entry.name.GetString(), withPlainPercentSigns(entry.value.GetString()));
    }
    return true;
}

void LanguageManager::loadFont(const std::string& code) {
    rapidjson::Document table;
    if (!readObject(k_fontTable, table)) return;

    const auto& entry = memberOf(table, code.c_str());
    const auto& file = memberOf(entry, "fontFile");
    const auto& small = memberOf(entry, "smallFontSize");
    const auto& medium = memberOf(entry, "mediumFontSize");
    const auto& big = memberOf(entry, "bigFontSize");
    // All or nothing: one bad size, such as 0 or 1000, leaves the font and its sizes untouched.
    if (!file.IsString() || !isFontSize(small) || !isFontSize(medium) || !isFontSize(big)) {
        engine::logError(k_fontTable, " has no complete entry for ", code);
        return;
    }
    font = file.GetString();
    fontSizeSmall = small.GetFloat();
    fontSizeMedium = medium.GetFloat();
    fontSizeBig = big.GetFloat();
}

std::string LanguageManager::getStringForKey(const std::string& key) const {
    const auto entry = strings.find(key);
    return entry == strings.end() ? key : entry->second;
}
