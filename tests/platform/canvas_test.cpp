/*
 * Checks how presses reach a button on an overlay canvas and how canvas groups affect what is
 * inside them. The fixture nests a button in a group in a canvas, puts a world collider behind it,
 * and counts clicks through a listener. A tap passes through the canvas and the group's flags
 * before it can click the button and make it the current UI selection. The last test covers alpha
 * alone and needs no tap.
 */
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/headless/headless_runner.h"
#include "platform/ray_collider.h"
#include "platform/ui_button.h"
#include "platform/ui_selection.h"

namespace {

// A canvas with one button at its middle (screen pixel 427, 240) inside a group, over a world
// camera with a tap target of its own at the same place.
class CanvasControls : public ::testing::Test {
protected:
    CanvasControls() {
        engine::Engine& e = run.engine();
        engine::GameObject* eye = e.CreateObject("Main Camera");
        eye->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->orthographicSize = 2.4f;
        // Left at the origin, in the middle of the camera's view, so it competes for the same tap
        // as the button.
        e.CreateObject("WorldThing")->AddComponent<engine::RayCollider>();
        canvas = engine::CreateOverlayCanvas(e, "Canvas");
        groupObject = e.CreateObject("Group", canvas);
        group = groupObject->AddComponent<engine::CanvasGroup>();
        buttonObject = e.CreateObject("btnShop", groupObject);
        buttonObject->AddComponent<engine::RayCollider>()->size = {1, 0.5f, 0};
        button = buttonObject->AddComponent<engine::Button>();
        // The listener writes to this fixture's counter, so a click is seen by its effect and not
        // by the button's state.
        button->AddListener([this] { ++clicks; });
        run.RunFrame();
    }
    void TapAt(float x, float y) {
        run.Tap({x, y, 0});
        run.RunFrames(2);
    }

    // The pointers below belong to the engine inside run and are good only as long as it lives.
    engine::HeadlessRunner run;
    engine::GameObject* canvas;
    engine::GameObject* groupObject;
    engine::CanvasGroup* group;
    engine::GameObject* buttonObject;
    engine::Button* button;
    int clicks = 0;
};

TEST_F(CanvasControls, APressOnAButtonClicksAndSelectsItAndAPressElsewhereClearsTheSelection) {
    TapAt(427, 240);
    EXPECT_EQ(clicks, 1) << "the canvas is drawn and pressed over the world camera";
    EXPECT_EQ(engine::UiSelection::current(), buttonObject);
    // This point lies away from the button, and the press takes the selection off it.
    TapAt(100, 100);
    EXPECT_EQ(engine::UiSelection::current(), nullptr);
}

struct Blocking {
    const char* name;
    bool buttonInteractable, groupInteractable, groupBlocks;
};

class CanvasBlocking : public CanvasControls, public ::testing::WithParamInterface<Blocking> {};

// Nothing was selected before the tap, so a null selection means the blocked press did not set
// one.
TEST_P(CanvasBlocking, ANonInteractableButtonOrGroupNeitherClicksNorSelects) {
    button->interactable = GetParam().buttonInteractable;
    group->interactable = GetParam().groupInteractable;
    group->blocksRaycasts = GetParam().groupBlocks;
    TapAt(427, 240);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine::UiSelection::current(), nullptr);
}

// One flag is off in each case, so any of the three is enough by itself to stop the click.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasBlocking,
                         ::testing::Values(Blocking{"ButtonOff", false, true, true}, Blocking{"GroupOff", true, false, true},
                                           Blocking{"GroupLetsThrough", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasControls, GroupAlphasMultiplyDownTheTree) {
    group->alpha = 0.5f;
    canvas->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    // The group's 0.5 times the canvas's 0.5 gives 0.25. The canvas has no group above it and
    // keeps its own 0.5.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(*buttonObject), 0.25f);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(*canvas), 0.5f);
}

}  // namespace
