/*
 * Checks how profiles are loaded, copied and read, with their fallbacks for absent or malformed
 * values, and how their frames and animations are restored. It also covers the text parsers for
 * weather and number lists, and the table that maps type names to classes.
 */
#include "core/Profile.h"

#include <gmock/gmock.h>

#include "core/Factory.h"
#include "engine/render/SpriteFrame.h"
#include "tests/support/GameTest.h"

using ProfileTest = GameTest;

TEST_F(ProfileTest, ACopyIsChangedApartFromTheCachedProfile) {
    const Profile* cached = Profile::profileWithName("MechBoss.plist");
    Profile copy = *cached;
    // Reading this as a number takes the leading 12.5 and ignores the words after it.
    copy.setDefaultAttributeForKeyAsString("hp", "12.5 or so");

    EXPECT_EQ(copy.getName(), "MechBoss");
    EXPECT_EQ(copy.getDefaultAttributeForKeyAsFloat("hp"), 12.5f);
    EXPECT_GT(cached->getDefaultAttributeForKeyAsFloat("hp"), 100.0f);
    EXPECT_FALSE(cached->getDefaultAttributeForKeyAsBool("absent"));
    EXPECT_EQ(cached->getDefaultAttributeForKeyAsString("absent"), "");
}

TEST_F(ProfileTest, ItsFramesAndAnimationsComeBackAfterAPurge) {
    const std::string animation = Profile::profileWithName("HelicopterBoss.plist")->getAnimations().front();
    runFrames(1);
    engine::animations::purgeUnused();
    engine::frames::purgeUnused();
    ASSERT_FALSE(engine::frames::has("bombHatch.png"));
    ASSERT_FALSE(engine::animations::has(animation));

    // Called for its side effect: asking for a profile again, cached or not, must reload the
    // frames and animations that were purged.
    Profile::profileWithName("HelicopterBoss.plist");
    EXPECT_TRUE(engine::frames::has("bombHatch.png"));
    ASSERT_TRUE(engine::animations::has(animation));
    EXPECT_FALSE(engine::animations::get(animation)->getFrames().empty());
}

TEST_F(ProfileTest, AMissingFileOrSoundIsLoggedAndEmpty) {
    // Both kinds of slash end a folder, and only the last ending is dropped, which leaves
    // "Thing.big" as the name.
    const Profile missing("some/folder\\Thing.big.plist");
    expectError("Thing.big.plist");
    EXPECT_EQ(missing.getName(), "Thing.big");
    EXPECT_EQ(missing.getSoundForKey("roar"), "");
    expectError("roar");
}

TEST_F(ProfileTest, AnAbsurdLengthIsCut) {
    Profile crate("Crate.plist");
    crate.setDefaultAttributeForKeyAsFloat("width", 1e30f);
    crate.setDefaultAttributeForKeyAsFloat("height", 3.0f);
    // The width is cut to 1000, while the height of 3 is within the limit and stays.
    EXPECT_EQ(crate.getSize(), b2Vec2(1000.0f, 3.0f));
}

TEST(ProfileTexts, WeatherAndNumberLists) {
    // The words are bits: 5 and 17 share 1 for fog, which leaves 4 for storm and 16 for snow.
    // Words are found even when run together, and case matters, so "Snow" gives 0.
    const std::pair<const char*, int> weathers[] = {
        {"storm fog", 5}, {"fogsnow", 17}, {"Snow", 0}, {"clouds godRays", -1}};
    for (const auto& [text, mask] : weathers) EXPECT_EQ(Profile::parseWeather(text), mask) << text;

    // A comma, a space or a comma with a space separates numbers. An empty place between two
    // commas ends the list, so "1,,2" yields just 1.
    const std::pair<const char*, std::vector<float>> lists[] = {
        {"0.5,-2 3", {0.5f, -2, 3}}, {"1, 2", {1, 2}}, {"1,,2", {1}}, {"", {}}};
    for (const auto& [text, expected] : lists) {
        std::vector<float> numbers;
        Profile::parseVector(text, numbers);
        EXPECT_EQ(numbers, expected) << text;
    }
}

TEST(ObjectTypes, EveryClassStandsUnderItsOwnName) {
    // Registering or removing a type changes this count, so the number must be updated with it.
    EXPECT_EQ(Factory<GameObject>::getMap().size(), 100u);
    for (const auto& [name, type] : Factory<GameObject>::getMap()) {
        // The ABI's name for a class outside any namespace is its length followed by its name, as
        // in "6Bullet". A type registered under another name would differ.
        EXPECT_EQ(type.info->name(), std::to_string(name.size()) + std::string(name));
    }
}
