/*
 * Runs a gift that becomes ready at a stored target moment, and a coin factor for players whose
 * first play lies some days back. DisplayTextTimeRemain refreshes the countdown and the tappable
 * state from GetTimeRemain, which compares the target with the device clock. OnMouseDown pays a
 * ready gift or offers a video, and both ways lead to a new target through NextTimeTarget. The
 * moments are kept under their names and the clock flags in PlayerPrefs, so they outlast the
 * object.
 */
#include "rewards/timed_gift.h"

#include "gameplay_ui/stored_date_time.h"
#include "platform/game_object.h"
#include "platform/local_clock.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "progress/game_data.h"
#include "progress/game_state.h"
#include "rewards/reward_content.h"
#include "services/ads.h"

using engine::PlayerPrefs;

engine::Ref<TimedGift> TimedGift::instance;

namespace {

// Asks NextTimeTarget for the full wait; it lies outside the 0 to 7 hours that DecreaseTimeWait
// passes.
constexpr int kNewWait = -9999;
constexpr int kSecondsPerDay = 86400;
constexpr int kVideoShortcutSeconds = 2 * 3600;

engine::LocalDateTime AsLocal(const StoredDateTime& m) {
    return {m.year, m.month, m.date, m.hour, m.minute, m.second};
}

// Wide: a stored moment may hold any number.
std::int64_t SecondsOfDay(const StoredDateTime& m) { return m.hour * 3600LL + m.minute * 60LL + m.second; }

bool SameDay(const StoredDateTime& a, const StoredDateTime& b) {
    return a.year == b.year && a.month == b.month && a.date == b.date;
}

// Whether a's calendar day lies after b's.
bool DayAfter(const StoredDateTime& a, const StoredDateTime& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.date > b.date;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

bool VideoReady() { return Ads::instance && Ads::instance->IsRewardVideoAvailable(); }

}  // namespace

void TimedGift::Awake() {
    instance = this;
    const StoredDateTime now;
    engine::Log::Info("Time hien tai: " + std::to_string(now.year) + "-" + TwoDigits(now.month) + "-" +
                      TwoDigits(now.date) + " " + TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" +
                      TwoDigits(now.second));
    // While GetMapMax is 1, each Awake writes the first-play moment anew and hides the gift, so
    // the days until the doubling count from the last such start.
    if (GameState::GetMapMax() != 1) {
        SetDoubleXGcoin();
        return;
    }
    StoredDateTime(firstPlayMomentName, now.year, now.month, now.date, now.hour, now.minute, now.second);
    gameObject()->SetActive(false);
}

void TimedGift::RemapRefs(const engine::ObjectMap& map) {
    map.Remap(readyMark);
    map.Remap(clockWarning);
}

// Counts elapsed time, so a month's end or a year's does not start the doubling early.
void TimedGift::SetDoubleXGcoin() {
    const std::int64_t firstPlay = engine::LocalClock::SecondsOf(AsLocal(StoredDateTime(firstPlayMomentName)));
    if (engine::LocalClock::NowSeconds() - firstPlay >= static_cast<std::int64_t>(doublingAfterDays) * kSecondsPerDay)
        gcoinFactor = doublingFactor;
}

void TimedGift::SetXGcoin(int x) {
    // One call spends the doubling: with factor 2 in force, SetXGcoin(3) stores 6 and sets the
    // factor back to 1, so a second call stores 3.
    GameData::xGcoin = x * gcoinFactor;
    if (gcoinFactor == doublingFactor) gcoinFactor = 1;
}

TimedGift::Remaining TimedGift::GetTimeRemain() {
    const StoredDateTime target(targetMomentName);
    const StoredDateTime now;
    // NextTimeTarget gives its targets the current date, so a target on a later day means that the
    // clock was set back.
    if (DayAfter(target, now)) {
        engine::Log::Info("Nguoi choi da hack");
        SetHack(1);
        gameObject()->SetActive(false);
        return {};
    }
    PlayerPrefs::SetInt("DisplayPobupWarring", 0);
    PlayerPrefs::SetInt("PlayerHack", 0);
    Remaining r;
    // A target on an earlier day or in an earlier hour leaves the zeros in r, which count as
    // ready. Otherwise the difference is split: at 13:40:30 a target of 15:10:00 leaves 5370
    // seconds, or 1:29:30.
    if (SameDay(target, now) && target.hour >= now.hour) {
        const std::int64_t left = SecondsOfDay(target) - SecondsOfDay(now);
        r = {static_cast<int>(left / 3600), static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60)};
    }
    StoredDateTime(remainMomentName, now.year, now.month, now.date, r.hours, r.minutes, r.seconds);
    return r;
}

// Within the target's own hour the difference can be negative, and division then leaves parts at
// or below zero, hence the tests for <= 0.
bool TimedGift::Ready(const Remaining& r) const { return r.hours <= 0 && r.minutes <= 0 && r.seconds <= 0; }

void TimedGift::SetTappable(bool on, const engine::Color& color) {
    if (readyMark) readyMark->SetActive(on);
    tappable = on;
    tint = color;
}

void TimedGift::DisplayTextTimeRemain() {
    const Remaining r = GetTimeRemain();
    // GetTimeRemain may just have hidden the gift, and its zeros must not be shown as a ready one.
    if (!gameObject()->activeSelf()) return;
    if (Ready(r)) {
        if (tappable) return;
        countdownText.clear();
        SetTappable(true, engine::Color::White());
        return;
    }
    countdownText = TwoDigits(r.hours) + ":" + TwoDigits(r.minutes) + ":" + TwoDigits(r.seconds);
    const std::int64_t left = r.hours * 3600LL + r.minutes * 60LL + r.seconds;
    // Above 7200 seconds at least 2 whole hours are left, so with the default hourDecreaseVideo
    // the shortened wait does not fall below zero.
    if (VideoReady() && left > kVideoShortcutSeconds)
        SetTappable(true, engine::Color::White());
    else
        SetTappable(false, colorWait);
}

// A tap takes the ready gift and starts the next wait, or watches a video to shorten the wait.
void TimedGift::OnMouseDown() {
    if (!tappable) return;
    if (Ready(GetTimeRemain())) {
        GrantReward(RewardKind::coin, gcoinReward, false);
        // The new target must be stored before the refresh below, which reads it back.
        NextTimeTarget(kNewWait);
        tappable = false;
        DisplayTextTimeRemain();
        return;
    }
    if (!VideoReady()) return;
    // The video may outlast this object, so the callback tests its Ref before shortening the wait.
    engine::Ref<TimedGift> self(this);
    Ads::instance->ShowRewardedVideo([self](bool rewarded) {
        if (!self || !rewarded) return;
        self->DecreaseTimeWait();
        self->DisplayTextTimeRemain();
    });
}

void TimedGift::DecreaseTimeWait() {
    // Counts whole hours only: with 6:40:00 left, a video gives 6 - 2 = 4 and the wait becomes
    // 4:00:00. A result outside 0 to 7 leaves the target as it is.
    const int h = GetTimeRemain().hours - hourDecreaseVideo;
    if (h >= 0 && h <= 7) NextTimeTarget(h);
}

void TimedGift::NextTimeTarget(int hours) {
    if (hours == kNewWait) hours = hourTarget;
    const StoredDateTime now;
    // Keeps the wait within the current day: 8 hours from 10:15 give 18:15, but from 20:15 the sum
    // is 28 and the target becomes 23:59:59.
    if (hours + now.hour < 25)
        SetTimeTarget(hours + now.hour, -1, -1, -1);
    else
        StoredDateTime(targetMomentName, now.year, now.month, now.date, 23, 59, 59);
}

void TimedGift::SetTimeTarget(int hour, int day, int month, int year) {
    const StoredDateTime now;
    // A part given as -1 takes the current date's value; minute and second are the current ones.
    StoredDateTime(targetMomentName, year == -1 ? now.year : year, month == -1 ? now.month : month,
                   day == -1 ? now.date : day, hour, now.minute, now.second);
}

void TimedGift::SetHack(int isHack) {
    PlayerPrefs::SetInt("PlayerHack", isHack);
    // The stored flag keeps the warning from coming up again until GetTimeRemain finds the clock
    // in order and clears it.
    if (isHack == 1 && !GetDisplayPopup()) {
        SetDisplayPopup(1);
        OnOffObjHack(true);
    }
}

void TimedGift::OnOffObjHack(bool isOn) {
    if (clockWarning) clockWarning->SetActive(isOn);
}

bool TimedGift::GetDisplayPopup() const { return PlayerPrefs::GetInt("DisplayPobupWarring") == 1; }

void TimedGift::SetDisplayPopup(int shown) { PlayerPrefs::SetInt("DisplayPobupWarring", shown); }
