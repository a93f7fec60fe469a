/*
 * Drives a DialogBox through taps, stick and buttons and compares what it reports, shows and
 * leaves on the stage. The fixture's open() builds a box from the shared customizer, hooks up the
 * listener and adds the box to the stage; the listener turns each callback into a short string, so
 * one list checks both content and order. Settings in look must be made before open() to shape the
 * new box.
 */
#include "GUI/DialogBox/DialogBox.h"

#include <gmock/gmock.h>

#include "GUI/DialogBox/DialogPresets.h"
#include "core/InputManager.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "tests/support/GameTest.h"

using namespace DialogPresets;
using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;
using Texts = DialogBox::Texts;

namespace {

class Listener : public DialogBoxDelegate, public engine::Trackable {
public:
    void dialogBoxAllTextFinished(DialogBox*) override { events.push_back("end"); }
    void dialogBoxCurrentTextPageStarted(DialogBox*, int page) override { note("start", page); }
    void dialogBoxCurrentTextPageFinished(DialogBox*, int page) override { note("typed", page); }
    void dialogBoxChoiceSelected(DialogBox*, const std::string& text, int index) override { note(text, index); }

    Texts events;

private:
    // Joins text and number: page 1 starting gives "start1", and choice 2 of "Perhaps" gives
    // "Perhaps2".
    void note(const std::string& what, int number) { events.push_back(what + std::to_string(number)); }
};

class DialogBoxTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        stage = engine::Node::create();
        show(stage);
        look = DialogBoxCustomizer::create();
    }

    void TearDown() override {
        // The references are dropped before the base class tears down the game they belong to.
        box.reset();
        look.reset();
        stage.reset();
        GameTest::TearDown();
    }

    void open(const Texts& pages, const Texts& choices = {}, engine::Sprite* portrait = nullptr) {
        box = DialogBox::create(pages, choices, portrait, look);
        // The delegate is set before the box joins the stage, so that whatever it reports on
        // entering is recorded.
        box->setDelegate(&listener);
        stage->addChild(box);
    }

    /// What the label shows in each frame of typing.
    Texts typedFrames() {
        Texts shown;
        // The text is noted before each frame runs, so a page that needs no typing gives an empty
        // list.
        for (; box->getLabel()->isTyping(); runFrames(1)) shown.push_back(box->getLabel()->getString());
        return shown;
    }

    SelectableLabel* line(int index) { return box->getChoiceDialog()->getLabels()[index]; }
    void tapLine(int index) { driver->tapAt(line(index)->convertToWorldSpace(line(index)->getContentSize().center())); }

    const Vec2 inside{400, 40};
    const Vec2 outside{400, 200};
    Listener listener;
    Ref<engine::Node> stage;
    Ref<DialogBoxCustomizer> look;
    Ref<DialogBox> box;
};

TEST_F(DialogBoxTest, TypesWholeCharactersAtItsSpeed) {
    // The text grows every second frame, by two characters at speed 60 and by one at 30. The
    // second case shows that characters of several bytes are never split.
    const std::tuple<float, std::string, Texts> cases[] = {
        {60, "abcde", {"ab", "ab", "abcd", "abcd", "abcde", "abcde"}},
        {30, "é忍", {"é", "é", "é忍", "é忍"}},
        {60, "a\nbc", {"a\n", "a\n", "a\nbc", "a\nbc", "a\nbc ", "a\nbc "}},
        {0, "at once", {}},
        {60, "", {}},
    };
    for (const auto& [speed, page, frames] : cases) {
        look->typingSpeed = speed;
        open({page});
        EXPECT_EQ(typedFrames(), frames);
        // The listener is not cleared between cases, so only the last event is compared.
        EXPECT_EQ(listener.events.back(), "typed1");
    }
}

TEST_F(DialogBoxTest, TakesANewSpeedOnlyFromItsOwnCustomizer) {
    // At 6000 characters a second, six frames would be ample for 100 characters. Neither writing
    // the field nor creating another customizer may speed up the box; the notification sent with
    // its own customizer does.
    open({std::string(100, 'x')});
    look->typingSpeed = 6000;
    DialogBoxCustomizer::create();
    runFrames(6);
    EXPECT_TRUE(box->getLabel()->isTyping());
    engine::notifications::post("typingSpeed", look.get());
    runFrames(6);
    EXPECT_FALSE(box->getLabel()->isTyping());
}

TEST_F(DialogBoxTest, TapsInsideFinishTurnAndClose) {
    open({std::string(99, 'a'), std::string(99, 'b')});
    driver->tapAt(outside);
    look->finishTypingOnSelect = false;
    driver->tapAt(inside);
    EXPECT_THAT(listener.events, ElementsAre("start1"));

    look->finishTypingOnSelect = true;
    // Four taps' worth of events follow "start1"; the surplus taps must add none.
    for (int taps = 0; taps < 6; ++taps) driver->tapAt(inside);
    EXPECT_THAT(listener.events, ElementsAre("start1", "typed1", "start2", "typed2", "end"));
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(DialogBoxTest, WithoutPagesItClosesOrShowsItsChoicesAtOnce) {
    open({});
    EXPECT_EQ(box->getParent(), nullptr);
    open({}, {"Yes"});
    // Index 5 lies beyond the only choice and must leave no event.
    box->getChoiceDialog()->selectChoiceAtIndex(5, true);
    box->getChoiceDialog()->selectChoiceAtIndex(0, true);
    EXPECT_THAT(listener.events, ElementsAre("end", "end", "Yes0"));

    // A dialog with no choices has nothing to move to; the test only requires that it survives a
    // held stick.
    stage->addChild(ChoiceDialog::create({}));
    InputManager::getInstance()->setYJoystickInput(-1.0f);
    runSeconds(1.0f);
}

TEST_F(DialogBoxTest, AFirstTouchHighlightsAChoiceAndASecondTakesIt) {
    look->choiceDialogCustomizer->position = {300, 100};
    dialogBoxCustomizerWithPresets({PRESET_FANCY_BORDER, PRESET_SOUNDS}, look);
    open({"Well?"}, {"Yes", "No", "Perhaps"});
    runSeconds(0.5f);
    driver->tapAt(inside);
    tapLine(2);
    EXPECT_FALSE(line(0)->isPreselected());
    EXPECT_EQ(pixelAt(line(2)->convertToWorldSpace({2, 2})), (engine::Color4{119, 86, 26, 255}));
    tapLine(2);
    // With choices, "end" is reported before the last page's "typed1".
    EXPECT_THAT(listener.events, ElementsAre("start1", "end", "typed1", "Perhaps2"));
    EXPECT_TRUE(stage->getChildren().empty());
    EXPECT_EQ(driver->timesPlayed("DialogBox/selected.wav"), 1);
}

TEST_F(DialogBoxTest, TheStickRepeatsAndWrapsAndJumpConfirms) {
    open({}, {"Yes", "No", "Perhaps"});
    InputManager* input = InputManager::getInstance();
    // Held at 1, the stick wraps from choice 0 to 2, then repeats on to 1. Shoot must not confirm
    // that choice; jump does.
    input->setYJoystickInput(1.0f);
    runSeconds(0.2f);
    EXPECT_TRUE(line(2)->isPreselected());
    runSeconds(0.5f);
    input->setYJoystickInput(0.0f);
    input->setShootInput(true);
    runFrames(2);
    EXPECT_EQ(listener.events.back(), "end");
    input->setJumpInput(1.0f);
    runFrames(2);
    EXPECT_EQ(listener.events.back(), "No1");
}

TEST_F(DialogBoxTest, PresetsAlignItAndAnimateItAway) {
    look->dialogSize = {200, 100};
    // The corners follow from a 480 by 320 view and the 200 by 100 box: centred gives (480 - 200)
    // / 2 = 140 and (320 - 100) / 2 = 110.
    const std::tuple<PRESET_TYPE, PRESET_TYPE, PRESET_TYPE, Vec2> cases[] = {
        {PRESET_ALIGN_LEFT, PRESET_ALIGN_BOTTOM, PRESET_OUTSIDE_PORTRAIT_ANIMATION, {0, 0}},
        {PRESET_ALIGN_CENTER, PRESET_ALIGN_MIDDLE, PRESET_OUTSIDE_PORTRAIT_ANIMATION_FADE, {140, 110}},
        {PRESET_ALIGN_RIGHT, PRESET_ALIGN_TOP, PRESET_SLIDE_UP, {280, 220}},
    };
    for (const auto& [across, up, animation, corner] : cases) {
        // The same customizer is reused, so each case's presets must override those of the case
        // before.
        dialogBoxCustomizerWithPresets({across, up, animation, PRESET_LIGHT_THEME}, look);
        open({"Hi"}, {}, createSpriteWithSolidColor({40, 140}, {255, 0, 0, 255}));
        runSeconds(0.5f);
        EXPECT_EQ(box->getPosition(), corner);
        EXPECT_EQ(pixelAt(corner + Vec2{150, 20}), (engine::Color4{232, 228, 215, 255}));
        box->selected();
        // The box must still be there after 0.25 seconds and gone by 0.35, which brackets the
        // length of its closing animation.
        runSeconds(0.25f);
        EXPECT_NE(box->getParent(), nullptr);
        runSeconds(0.1f);
        EXPECT_EQ(box->getParent(), nullptr);
    }
}

}
