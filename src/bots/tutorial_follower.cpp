#include "bots/tutorial_follower.h"

#include "bots/screen_targets.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "guns/gun_menu.h"
#include "guns/minigun.h"
#include "items/item_button.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "tutorial/tutorial.h"

namespace {

constexpr float kAt = 0.1f;
// Frames a hand stands still before it is answered: the guns close their menu for a lesson in the
// frame after they call the hand, and a touch in that frame would open it only to see it closed.
constexpr std::uint64_t kReactionFrames = 6;

bool At(const engine::GameObject& hand, const engine::Ref<engine::GameObject>& place) {
    return place && engine::Vector3::Distance2D(hand.position(), place->position()) < kAt;
}

bool MenuOpen() {
    const GunMenu* menu = GunMenu::instance.get();
    if (!menu || !menu->menuButton || !menu->posMenuButtonAppear) return false;
    return engine::Vector3::Distance2D(menu->menuButton->position(), menu->posMenuButtonAppear->position()) < 0.01f;
}

bool BarShown(const ItemButton& bar) {
    return bar.isEnableItem && bar.objParentItem && bar.posEnableItem &&
           engine::Vector3::Distance2D(bar.objParentItem->position(), bar.posEnableItem->position()) < 0.01f;
}

bool Tap(engine::HeadlessRunner& run, const engine::GameObject& object) {
    const auto at = ScreenPointOf(object);
    if (at) run.Tap(*at);
    return true;
}

}  // namespace

bool TutorialFollower::ItemsFree() {
    const Tutorial* tutorial = Tutorial::instance.get();
    return !tutorial || (tutorial->isAirStrikeLesson && !tutorial->isTutorial);
}

bool TutorialFollower::HellFireFree() { return !Tutorial::instance || Minigun::clickIndex >= 5; }

bool TutorialFollower::Act(engine::HeadlessRunner& run, const Drag& drag) {
    const Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial) return false;
    if (tutorial->isAddGun) return AnswerAddGun(run, drag);
    if (!tutorial->hand || !tutorial->hand->activeSelf()) return false;
    if (!HandSettled(*tutorial->hand, run.engine().frameCount())) return true;
    return FollowHand(run, *tutorial, drag);
}

bool TutorialFollower::HandSettled(const engine::GameObject& hand, std::uint64_t frame) {
    if (engine::Vector3::Distance2D(hand.position(), handSeenAt_) > 0.001f || frame < handSeenSince_) {
        handSeenAt_ = hand.position();
        handSeenSince_ = frame;
    }
    return frame - handSeenSince_ >= kReactionFrames;
}

bool TutorialFollower::AnswerAddGun(engine::HeadlessRunner& run, const Drag& drag) {
    const GameController* game = GameController::instance.get();
    const MatchInput* buttons = MatchInput::instance.get();
    if (!game || !buttons || buttons->objectOpenBuyGun.empty()) return true;
    const int place = game->PosPutGunIndex();
    if (place < 1) return true;
    const auto slot = ScreenPointOf(*buttons->objectOpenBuyGun.front());
    const auto to = ScreenPointOf(*game->tutorialPutPositions[static_cast<std::size_t>(place - 1)]);
    if (slot && to) drag(run, *slot, *to);
    return true;
}

bool TutorialFollower::FollowHand(engine::HeadlessRunner& run, const Tutorial& t, const Drag& drag) {
    const engine::GameObject& hand = *t.hand;
    if (t.isAirStrikeLesson) {
        const auto from = ScreenPointOf(*t.airStrikePlace);
        const auto to = ScreenPointOf(*t.airStrikeDragPlace);
        if (MatchInput::instance && MatchInput::instance->isFlight && from && to) drag(run, *from, *to);
        return true;
    }
    if (At(hand, t.upgradePlace) || At(hand, t.hellFirePlace) || At(hand, t.weakestTargetPlace))
        return !MenuOpen() || Tap(run, hand);
    if (At(hand, t.openItemBarPlace)) return t.chosenItemIndex != 6 || Tap(run, hand);
    if (t.chosenItemIndex == Tutorial::stepItem - 1) return DragItem(run, t, drag);
    return Tap(run, hand);
}

bool TutorialFollower::DragItem(engine::HeadlessRunner& run, const Tutorial& t, const Drag& drag) {
    if (!t.itemBar || !BarShown(*t.itemBar) || t.handWalkEnds.empty()) return true;
    const engine::Ref<engine::GameObject>& button = t.itemClick == 1 ? t.item1Place : t.item2Place;
    const auto from = ScreenPointOf(*button);
    const auto to = ScreenPointOf(*t.handWalkEnds[t.nextCheckPoint % t.handWalkEnds.size()]);
    if (from && to) drag(run, *from, *to);
    return true;
}
