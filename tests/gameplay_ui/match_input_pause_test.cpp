/*
 * Checks how pausing is tied to an owner name and to the engine's time scale. One method both
 * freezes and resumes: the first call stores the owner and the speed, and a second call with the
 * same name restores that speed and clears the owner.
 */
#include <gtest/gtest.h>

#include "gameplay_ui/match_input.h"
#include "platform/headless/headless_runner.h"

namespace {

class PauseOwner : public ::testing::Test {
protected:
    PauseOwner() : buttons(runner.engine().CreateObject("ButtonGame")->AddComponent<MatchInput>()) {
        // One frame lets the component start, which sets the speed to 1 and fills the static
        // instance.
        runner.RunFrame();
    }
    float scale() { return runner.engine().timeScale(); }

    engine::HeadlessRunner runner;
    MatchInput* buttons;
};

TEST_F(PauseOwner, SameOwnerResumesAndAnotherOwnerIsIgnored) {
    buttons->PauseGame("buttonSetting");
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_EQ(buttons->typePauseOld, "buttonSetting");
    buttons->PauseGame("ChoseShop");  // the shop opened from the settings panel
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_EQ(buttons->typePauseOld, "buttonSetting");
    buttons->PauseGame("buttonSetting");
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FALSE(buttons->typePauseOld);
}

TEST_F(PauseOwner, ResumeRestoresTheFasterSpeed) {
    runner.engine().SetTimeScale(2);
    buttons->PauseGame("buttonPause");
    EXPECT_EQ(buttons->timeOld, 2.0f);
    buttons->PauseGame("buttonPause");
    EXPECT_EQ(scale(), 2.0f);
}

TEST_F(PauseOwner, FirstCallWhileAlreadyFrozenRecordsTheOwnerAndResumes) {
    runner.engine().SetTimeScale(0);
    // No owner is stored yet, so this name is accepted, but with the scale already at 0 the call
    // resumes instead of freezing.
    buttons->PauseGame("endGame");
    EXPECT_EQ(buttons->typePauseOld, "endGame");
    EXPECT_EQ(scale(), 1.0f) << "the decision follows the time scale, not the owner";
}

TEST_F(PauseOwner, StartSetsNormalSpeedAndRegistersTheInstance) {
    EXPECT_EQ(MatchInput::instance.get(), buttons);
    EXPECT_FALSE(buttons->isBuyOnce);
    EXPECT_EQ(scale(), 1.0f);
}

}  // namespace
