/*
 * Cross-checks the shipped data: it walks the packaged profiles, maps, scripts and chapter list
 * and looks up the files, texts and objects that they name. One test follows placed objects,
 * scripts and makers to see that each registered type occurs in the campaign. The last tests run
 * once per language and check that texts are present, can be drawn and fit the dialog box. Loading
 * is part of the checking, since assets that fail to load are logged.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <array>
#include <regex>
#include <set>

#include "GUI/DialogBox/HudDialog.h"
#include "core/Factory.h"
#include "core/LanguageManager.h"
#include "core/Profile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Font.h"
#include "engine/tilemap/MapData.h"
#include "level/LevelManager.h"
#include "level/MapObjectProfile.h"
#include "tests/support/LevelTest.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;
using Texts = std::map<std::string, std::string>;

// An empty result is itself a failure, since a test looping over it would otherwise pass without
// checking anything.
Names assetsIn(const std::string& folder, const std::string& ending) {
    Names names = files::list(Runtime::getPackagedAssets() + "/" + folder);
    std::erase_if(names, [&](const std::string& name) { return !name.ends_with(ending); });
    EXPECT_FALSE(names.empty()) << folder;
    return names;
}

/// The pattern's first group, wherever it matches.
Names matches(const std::string& text, const std::string& pattern) {
    // Kept in a named variable because the token iterators point to it; the results are copied
    // into strings before it goes.
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

Texts textsOf(const std::string& language) {
    rapidjson::Document table;
    // A language file that is absent throws here, which fails the test at once. Its entries are
    // all read as strings.
    table.Parse(files::readAsset(language + ".json").value().c_str());
    Texts texts;
    for (const auto& entry : table.GetObject()) texts[entry.name.GetString()] = entry.value.GetString();
    return texts;
}

std::vector<MapObject> objectsOf(const std::string& file) {
    // A map that cannot be loaded counts as one without objects, so a door leading to it fails the
    // lookup of its target instead of ending the test. The map is not const because indexing adds
    // an empty group where the name is absent.
    MapData map = MapData::load(file).value_or(MapData());
    std::vector<MapObject> objects;
    for (const char* group : {"Objects", "Lights", "Rooms"}) {
        objects.insert(objects.end(), map.objectGroups[group].begin(), map.objectGroups[group].end());
    }
    return objects;
}

std::string scriptText(const std::string& script) {
    // An object without a script must not lead to a search for a file called ".lua". A script that
    // cannot be read gives no text, and so no matches.
    return script.empty() ? "" : files::readAsset(script + ".lua").value_or("");
}

// A missing frame, animation, sound or atlas is logged, which fails the test.
class DataTest : public GameTest {
protected:
    /// An empty name asks for nothing.
    static void expectFile(const std::string& name, const std::string& before = "", const std::string& after = "") {
        EXPECT_TRUE(name.empty() || !files::findAsset(before + name + after).empty()) << "no file " << name;
    }
    void expectText(const std::string& key) {
        // Read on first use and kept for the rest of the test, as maps ask for many texts.
        if (english.empty()) english = textsOf("en");
        EXPECT_TRUE(key.empty() || english.contains(key)) << "no text " << key;
    }
    static void expectObject(const std::vector<MapObject>& objects, const std::string& name) {
        EXPECT_TRUE(name.empty() || std::ranges::count(objects, name, &MapObject::name)) << "no object " << name;
    }

    void checkAttributes(const Profile& profile) {
        const auto text = [&](const char* key) { return profile.getDefaultAttributeForKeyAsString(key); };
        // Unlike the names below, the type may not be empty: an empty one is not in the factory's
        // table and fails.
        EXPECT_TRUE(Factory<GameObject>::getMap().contains(text("type"))) << "no type " << text("type");
        for (const char* key : {"music", "iconMapName", "levelConnectedName"}) expectFile(text(key));
        for (const char* key : {"itemType", "objectTypeToCreate", "typeOfBullet"}) expectFile(text(key), "", ".plist");
        // The prefix has no slash at its end, so it joins the name: "Hills.png" is looked up as
        // "bkgs/blurredHills.png".
        for (const char* key : {"backgroundImageBack", "backgroundImageFront"}) expectFile(text(key), "bkgs/blurred");
        for (const char* key : {"message", "itemName"}) expectText(text(key));
        expectFile(text("script"), "", ".lua");
    }

    void checkPlaced(const MapObject& object, const std::vector<MapObject>& neighbours) {
        // The attributes are checked on the profile that the placed object ends up with, while the
        // links below are read from the object's own properties in the map.
        const Profile profile = profileOfMapObject(object);
        const auto text = [&](const char* key) { return lookUp(object.properties, key).asString(); };
        checkAttributes(profile);
        for (const char* key : {"linkedTo", "waypoints", "attachedTo"}) {
            // Splits at commas and drops one space before a name, so "a, b" gives "a" and "b". An
            // absent property is empty and gives no names.
            for (const std::string& name : matches(text(key), " ?([^,]+)")) expectObject(neighbours, name);
        }
        if (const std::string level = text("levelConnectedName"); !level.empty()) {
            // The door at the other end is looked for in the connected level, not among this
            // object's neighbours.
            expectObject(objectsOf(level), text("doorConnectedName"));
        }
        if (text("script") != "conversation") return;
        // A conversation object's name holds the key of its texts, then one speaker per page.
        // "map3.1 Ninja Sensei" needs the texts "map3.1.1" and "map3.1.2", with Player speaking
        // the first and Sensei the second.
        const Names words = matches(object.name, "(\\S+)");
        for (std::size_t page = 1; page < words.size(); ++page) {
            expectText(concat(words[0], ".", page));
            const std::string speaker = words[page] == "Ninja" ? "Player" : words[page];
            expectText(speaker);
            // A speaker is needed twice: as a text, for the name that is shown, and as an object
            // placed in the same level.
            expectObject(neighbours, speaker);
        }
    }

private:
    Texts english;
};

TEST_F(DataTest, AllThatAProfileNamesIsThere) {
    for (const std::string& file : assetsIn("profiles", ".plist")) {
        SCOPED_TRACE(file);
        const Profile& profile = *Profile::profileWithName(file);
        checkAttributes(profile);
        expectFile(profile.getTexture());
        for (const std::string& frame : {profile.getSprite(), profile.getPortrait()}) {
            // Both frames may be left out, but one that is named must be loaded by now, since
            // fetching the profile brings in its frames.
            EXPECT_TRUE(frame.empty() || frames::has(frame)) << "no frame " << frame;
        }
    }
}

TEST_F(DataTest, AllThatAMapNamesIsThere) {
    for (const std::string& file : assetsIn("levels", ".tmx")) {
        // Here an unreadable map throws, whereas objectsOf() would treat it as empty and let the
        // checks below pass over nothing.
        const MapData map = MapData::load(file).value();
        const auto text = [&](const char* key) { return lookUp(map.properties, key).asString(); };
        SCOPED_TRACE(file);
        for (const Tileset& tileset : map.tilesets) expectFile(tileset.picture);
        for (const char* key : {"backgroundMusic", "terrainTexture"}) expectFile(text(key));
        for (const char* key : {"backgroundImageBack", "backgroundImageFront"}) expectFile(text(key), "bkgs/blurred");

        const std::vector<MapObject> objects = objectsOf(file);
        for (const MapObject& object : objects) {
            SCOPED_TRACE(object.name);
            checkPlaced(object, objects);
        }
    }
}

TEST_F(DataTest, AllThatAScriptOrTheChapterListNamesIsThere) {
    for (const std::string& file : assetsIn("myScripts", ".lua")) {
        SCOPED_TRACE(file);
        const std::string code = files::readAsset(file).value();
        // Only literal strings can be checked; a key or type that a script puts together at run
        // time goes unseen. For talk(), the text is the last argument: a call ending in ,
        // "duel.taunt") yields duel.taunt.
        for (const std::string& key : matches(code, R"re(talk\(.*, "([^"]+)"\))re")) expectText(key);
        for (const std::string& type : matches(code, R"re(createObject\("(\w+)")re")) expectFile(type, "", ".plist");
        // The outer group takes the whole file name; the inner one merely lists the endings and is
        // not returned.
        for (const std::string& sound : matches(code, R"re("([^"]+\.(mp3|wav))")re")) expectFile(sound);
    }
    const LevelManager& levels = *LevelManager::getInstance();
    for (int chapter = 0; chapter < levels.getNumberOfChapters(); ++chapter) {
        for (int mission = 0; mission < levels.getNumberOfMissions(chapter); ++mission) {
            expectFile(levels.getMission(chapter, mission).map);
        }
    }
}

TEST_F(DataTest, TheCampaignUsesEveryTypeOfObject) {
    // What the code makes, and for which type. A maker comes before what it makes.
    const std::pair<std::string, std::string> madeBy[] = {{"DebrisManagerObject", "Character"},
                                                          {"ParticleManagerObject", "Character"},
                                                          {"AmmoItem", "ComplexPatroller"},
                                                          {"Bullet", "PistolWeapon"},
                                                          {"NukeBullet", "BazookaWeapon"},
                                                          {"GrenadeBullet", "GrenadeLauncherWeapon"},
                                                          {"LaserBullet", "LaserGunWeapon"},
                                                          {"FlameBullet", "FlameThrowerWeapon"},
                                                          {"Fire", "FlameBullet"},
                                                          {"SnowBallBullet", "Yeti"},
                                                          {"SinusoidalBullet", "MechBoss"},
                                                          {"FragGrenadeBullet", "TankBoss"},
                                                          {"MegaNukeBullet", "TankBoss"},
                                                          {"BombBullet", "HelicopterBoss"},
                                                          {"Missile", "HelicopterBoss"},
                                                          {"SpotLightGameObject", "Lamp"}};

    std::set<std::string> used;
    // Takes a profile's name without its ending and records the type that the profile gives, so
    // several profiles may count for the same type.
    const auto use = [&used](const std::string& profile) {
        if (!profile.empty())
            used.insert(Profile::profileWithName(profile + ".plist")->getDefaultAttributeForKeyAsString("type"));
    };
    for (const std::string& file : assetsIn("levels", ".tmx")) {
        for (const MapObject& object : objectsOf(file)) {
            const Profile profile = profileOfMapObject(object);
            // A map object's type is the name of its profile, not of a class; an empty one is
            // skipped.
            use(object.type);
            for (const char* key : {"itemType", "objectTypeToCreate"})
                use(profile.getDefaultAttributeForKeyAsString(key));
            const std::string code = scriptText(profile.getDefaultAttributeForKeyAsString("script"));
            // Objects that a script creates count as used only if an object placed in some level
            // carries that script.
            std::ranges::for_each(matches(code, R"re(createObject\("(\w+)")re"), use);
        }
    }
    // A single pass is enough only because of the table's order: FlameThrowerWeapon brings in
    // FlameBullet, which then brings in Fire. With Fire listed first, its maker would not yet be
    // known.
    for (const auto& [made, maker] : madeBy) {
        if (used.contains(maker)) used.insert(made);
    }
    for (const auto& [type, factory] : Factory<GameObject>::getMap()) {
        EXPECT_TRUE(used.contains(std::string(type))) << type << " is in no level";
    }
}

class TextsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Each text is measured with each of these names before it, because the name's width in the
    // tested language shifts where the lines break.
    static constexpr std::array k_speakers{"Player", "Sensei", "Tinkerer", "Guard", "Professor"};

    // The options are set in the constructor because GoogleTest runs it before SetUp(), so they
    // are in place when the fixture starts up.
    TextsTest() {
        options.language = GetParam();
        options.width = 1024;
        options.height = 768;
    }

    /// The label of a dialog box with a portrait, in a 4:3 window.
    Label* dialogLabel() {
        // The portrait is passed to both the customizer and the box, so the label gets the layout
        // that it has beside a speaker. This also sets `look`, which is null until then and must
        // not be read earlier.
        const std::string portraitFrame = Profile::profileWithName("Sensei.plist")->getPortrait();
        Sprite* portrait = Sprite::createWithFrame(portraitFrame);
        look = HudDialog::createCustomizer(portrait);
        return DialogBox::create({""}, portrait, look)->getLabel();
    }

    static float heightSaid(Label* label, const std::string& speaker, const std::string& text) {
        // Replaces the label's text, so one label serves for all measurements. The name and the
        // colon count towards the height, as they share the first line with the text.
        label->setString(translate(speaker) + ": " + text);
        return label->getContentSize().height;
    }

    DialogBoxCustomizer* look = nullptr;
};

TEST_P(TextsTest, EveryTextIsTranslatedAndHasItsGlyphs) {
    constexpr int k_pixels = 16;
    // The last code point of Unicode is reserved as a noncharacter, so the font is expected to
    // answer with its sign for a missing glyph.
    constexpr char32_t k_noCharacter = 0x10FFFF;
    Font& font = Font::get(LanguageManager::getInstance()->getFont());
    const Glyph missing = font.getGlyph(k_noCharacter, k_pixels, 0);
    const auto isMissing = [&](char32_t character) {
        // Letters are thickened more than the sign for a missing one, so only where they lie can be compared.
        const Glyph& glyph = font.getGlyph(character, k_pixels, 0);
        // Compares merely which pixels are covered, not how strongly: coverages of 40 and 90 count
        // as equal, 0 and 40 do not.
        return std::ranges::equal(glyph.coverage, missing.coverage, [](int a, int b) { return !a == !b; });
    };
    // Tests the detection itself. If a letter known to be absent were not recognised as missing,
    // the loop below would pass whatever the font lacks.
    EXPECT_TRUE(isMissing(U'\u0E01')) << "the font has no Thai";

    Texts texts = textsOf(GetParam());
    for (const auto& [key, english] : textsOf("en")) {
        // Indexing adds an empty text for a key that the language lacks, so an absent translation
        // and an empty one fail alike.
        EXPECT_FALSE(texts[key].empty()) << key;
        for (const char32_t character : decodeUtf8(texts[key])) {
            // Spaces and control characters such as line breaks have no picture to compare and are
            // skipped.
            EXPECT_FALSE(character > U' ' && isMissing(character)) << key << " lacks glyph " << int(character);
        }
    }
}

// Beside a portrait and after a name.
TEST_P(TextsTest, EveryTextFitsADialogBox) {
    Label* label = dialogLabel();
    // The height left for text once the padding above and below is taken off the box.
    const float room = look->dialogSize.height - look->textPadding.top - look->textPadding.bottom;
    for (const auto& [key, text] : textsOf(GetParam())) {
        for (const char* speaker : k_speakers)
            EXPECT_LE(heightSaid(label, speaker, text), room) << key << ", said by " << speaker;
    }
}

// A page that stops play in a level ("map3.1.2", or a scripted talk such as "duel.taunt") is read at a glance.
TEST_P(TextsTest, APageOfALevelsConversationTakesTwoLinesAtMost) {
    Label* label = dialogLabel();
    // The limit is measured on the same label rather than computed, so it follows the font and
    // line spacing of each language.
    label->setString("A\nA");
    const float twoLines = label->getContentSize().height;
    // The whole key has to match: "map3.1.2" and "duel.taunt" are held to two lines, while
    // "map3.1" is not.
    const std::regex page(R"(map\d+\.\d+\.\d+|(duel|home)\.\w+)");
    for (const auto& [key, text] : textsOf(GetParam())) {
        if (!std::regex_match(key, page)) continue;
        for (const char* speaker : k_speakers)
            EXPECT_LE(heightSaid(label, speaker, text), twoLines) << key << ", said by " << speaker;
    }
}

// Each value is both the language that the game starts in and the name of a .json file that
// textsOf() reads. A new language is not tested until it is added here.
INSTANTIATE_TEST_SUITE_P(Languages, TextsTest,
                         testing::Values("en", "fr", "it", "ge", "sp", "ru", "ko", "jp", "zh-Hans", "zh-Hant"));

}
