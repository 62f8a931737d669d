/*
 * Shows the achievement cards and redraws them as quest events arrive. Show and Hide switch the
 * object on and off, which runs OnEnable and OnDisable; these handle the banner, and OnEnable also
 * starts the opening swing and refills the cards. Register ties the panel to the event bus, after
 * which an Achievement event leads to SetData and a Dot event to the claim dot. OnDestroy undoes
 * both the listeners and the shared instance.
 */
#include "rewards/achievements_panel.h"

#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/tween.h"
#include "rewards/quest_card.h"
#include "services/ads.h"

engine::Ref<AchievementsPanel> AchievementsPanel::instance;

void AchievementsPanel::Awake() { instance = this; }

void AchievementsPanel::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(btnClose);
    map.Remap(gridAchievement);
    map.Remap(dot);
}

void AchievementsPanel::Start() {
    if (btnClose) btnClose->AddListener([this] { Hide(); });
}

void AchievementsPanel::Register() {
    EventDispatcher* bus = EventDispatcher::instance.get();
    if (!bus) return;
    // Removing before registering keeps a repeated call from stacking a second listener, which
    // would redraw twice per event.
    bus->RemoveListener(EventID::Achievement, this, &AchievementsPanel::OnAchievement);
    bus->RegisterListener(EventID::Achievement, this, &AchievementsPanel::OnAchievement);
    bus->RemoveListener(EventID::Dot, this, &AchievementsPanel::OnDot);
    bus->RegisterListener(EventID::Dot, this, &AchievementsPanel::OnDot);
}

void AchievementsPanel::SetData() { FillQuestCards(gridAchievement.get(), achievementData, icon, false); }

void AchievementsPanel::Show() { gameObject()->SetActive(true); }

void AchievementsPanel::Hide() { gameObject()->SetActive(false); }

void AchievementsPanel::ResetData() { engine::PlayerPrefs::DeleteAll(); }

// The body (the second child, after the shade) opens sideways with an elastic swing, in real time.
void AchievementsPanel::OnEnable() {
    if (Ads::instance) Ads::instance->ShowBanner();
    if (engine::GameObject* body = gameObject()->GetChild(1)) {
        const engine::Vector3 scale = body->localScale();
        // The target x is the constant 1 and not the scale just read, so reopening in mid-swing,
        // with x at 0.4 for example, still aims at full width.
        body->SetLocalScale({0, scale.y, scale.z});
        engine::TweenScale(*body, {1, scale.y, scale.z}, kOpenSeconds, engine::Ease::InOutElastic, true);
    }
    SetData();
}

void AchievementsPanel::OnDisable() {
    if (Ads::instance) Ads::instance->HideBanner();
}

void AchievementsPanel::OnDestroy() {
    if (EventDispatcher* bus = EventDispatcher::instance.get()) {
        bus->RemoveListener(EventID::Achievement, this, &AchievementsPanel::OnAchievement);
        bus->RemoveListener(EventID::Dot, this, &AchievementsPanel::OnDot);
    }
    // Awake overwrites the slot without a test, so a newer panel may hold it by now; its entry
    // must stay.
    if (instance.get() == this) instance = nullptr;
}

void AchievementsPanel::OnAchievement(const EventParam&) { SetData(); }

void AchievementsPanel::OnDot(const EventParam&) {
    if (dot) ShowClaimDot(*dot, gridAchievement.get(), achievementData.quests.size());
}
