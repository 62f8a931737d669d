/*
 * Tests the random player and the rule checker from two sides. The monkey bot plays through the
 * simulate command, and its recorded run must repeat for the same seed, break no rule and replay
 * cleanly. Then the reference bot plays matches in which a Saboteur spoils one value on purpose,
 * and the InvariantChecker must end the match in that frame with the right message. A recorder
 * watches those matches too, so the failure is also looked for in the replay file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/replay_command.h"
#include "app/simulate_command.h"
#include "bots/invariant_checker.h"
#include "bots/match_session.h"
#include "gameplay_ui/match_input.h"
#include "guns/gun.h"
#include "items/item_uses.h"
#include "match/enemy.h"
#include "match/game_controller.h"
#include "match/wave_scheduler.h"
#include "platform/player_prefs.h"
#include "platform/temp_dir.h"
#include "progress/inventory.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"
#include "scenes/content_dir.h"

namespace {

using Json = nlohmann::ordered_json;

struct MonkeyRun {
    int code;
    Json result;
    Replay replay;
    int replayCode;  // of `roadguard replay` on the run's file
    std::string replayErr;
};

// Plays, replays and reads the file back while the temporary folder still exists; the returned
// values outlive it.
MonkeyRun PlayMonkey(std::uint32_t seed) {
    TempDir dir;
    const auto file = dir / "monkey.json";
    std::ostringstream out, err;
    const int code = RunSimulateCommand({"--map", "1", "--bot", "monkey", "--seed", std::to_string(seed), "--check",
                                         "--max-seconds", "40", "--data-dir", dir.path().string(), "--record", file.string()},
                                        out, err);
    // Both 0 and 3 are accepted here, because a random player need not reach the same kind of end
    // for each seed.
    EXPECT_TRUE(code == 0 || code == 3) << err.str();
    Json result = Json::parse(out.str());
    // Wall-clock time differs between equal runs and would spoil the comparison of results.
    result.erase("wallMs");
    std::ostringstream replayOut, replayErr;
    const int replayCode = RunReplayCommand({file.string()}, replayOut, replayErr);
    return {code, result, ReadReplay(file), replayCode, replayErr.str()};
}

bool Has(const std::vector<ReplayEvent>& events, ReplayEventKind kind) {
    return std::any_of(events.begin(), events.end(), [kind](const ReplayEvent& e) { return e.kind == kind; });
}

TEST(MonkeyBot, PlaysTheSameForTheSameSeedAndBreaksNoRule) {
    // Seed 11 twice shows that runs repeat; seed 12 shows that the seed really changes the
    // touches.
    const MonkeyRun first = PlayMonkey(11), again = PlayMonkey(11), other = PlayMonkey(12);
    EXPECT_EQ(first.result, again.result);
    EXPECT_EQ(first.replay.events, again.replay.events);
    EXPECT_NE(first.replay.events, other.replay.events);
    EXPECT_TRUE(Has(first.replay.events, ReplayEventKind::Down));
    EXPECT_TRUE(Has(first.replay.events, ReplayEventKind::Move)) << "drags, not only taps";
    EXPECT_TRUE(Has(first.replay.events, ReplayEventKind::Pause)) << "leaves the application";
    EXPECT_EQ(first.replayCode, 0) << "a monkey's run replays as it went\n" << first.replayErr;
}

// Harms the match once, when it can, so the checker has something to find.
class Saboteur final : public MatchObserver {
public:
    explicit Saboteur(std::function<bool()> harm) : harm_(std::move(harm)) {}
    std::optional<std::string> AfterFrame() override {
        // The harm returns false while its target is not there yet, so it is tried again each
        // frame. Once it returns true it is not called again, and the checker sees a single fault.
        if (!done_) done_ = harm_();
        return std::nullopt;
    }

private:
    std::function<bool()> harm_;
    bool done_ = false;
};

// Skips inactive and dead enemies and those with no starting health yet, so a harm lands on one
// that the rules apply to. Null until there is such an enemy.
Enemy* FirstEnemyUnderWay() {
    const WaveScheduler* waves = WaveScheduler::instance.get();
    if (!waves || !waves->enemyObjects) return nullptr;
    for (engine::GameObject* object : waves->enemyObjects->children())
        if (Enemy* enemy = object->GetComponent<Enemy>(); enemy && object->activeInHierarchy() && enemy->hitPointsMax > 0 && !enemy->isDead())
            return enemy;
    return nullptr;
}

// Null until a gun stands on the land, which is why the gun fault needs a bot that buys guns.
Gun* FirstGun() {
    const MatchInput* buttons = MatchInput::instance.get();
    if (!buttons || !buttons->objectGunParent) return nullptr;
    for (engine::GameObject* object : buttons->objectGunParent->children())
        if (auto* gun = object->GetComponent<Gun>()) return gun;
    return nullptr;
}

// Applies a harm to the first enemy under way, once there is one.
std::function<bool()> ToEnemy(std::function<void(Enemy&)> harm) {
    // The harm is captured by copy, since the parameter is gone by the time the match calls this.
    return [harm] {
        Enemy* enemy = FirstEnemyUnderWay();
        if (enemy) harm(*enemy);
        return enemy != nullptr;
    };
}

std::function<bool()> ToGame(std::function<void(GameController&)> harm) {
    return [harm] {
        // Game-wide harms wait for an enemy as well, so they strike while a wave is under way.
        if (!GameController::instance || !FirstEnemyUnderWay()) return false;
        harm(*GameController::instance);
        return true;
    };
}

struct Fault {
    // Also the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    std::function<bool()> harm;
    // A part of the expected failure. Texts that depend on which enemy was hit leave its numbers
    // out.
    const char* message;
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the struct as
// raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class InvariantCheckerTest : public ::testing::TestWithParam<Fault> {};

TEST_P(InvariantCheckerTest, StopsTheMatchAtTheFrameOfTheFaultAndTheReplaySaysWhy) {
    TempDir dir;
    MatchOptions options;
    options.dataDir = dir.path();
    options.contentDir = FindContentDir();
    options.maxSeconds = 60;
    Saboteur saboteur(GetParam().harm);
    InvariantChecker checker;
    ReplayRecorder recorder(dir / "broken.json", NewReplay(options));
    // In this order the harm is already done when the checker looks at the same frame.
    MatchObserver* observers[] = {&recorder, &saboteur, &checker};
    const auto bot = MakeBot("reference");
    const MatchResult result = PlayMatch(options, *bot, observers);
    // Needs the finished result, and must come before the file is read back below.
    recorder.Finish(options, result);
    EXPECT_EQ(result.result, "broken");
    // The failure must begin with the last frame played: a match stopped after 500 frames starts
    // with "frame 500: ".
    EXPECT_EQ(result.failure.rfind("frame " + std::to_string(result.frames) + ": ", 0), 0u) << result.failure;
    EXPECT_NE(result.failure.find(GetParam().message), std::string::npos) << result.failure;
    EXPECT_EQ((*ReadReplay(dir / "broken.json").outcome)["failure"], result.failure);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InvariantCheckerTest,
    ::testing::Values(
        Fault{"NegativeCash", ToGame([](GameController& g) { g.money = -5; }), "cash is -5"},
        Fault{"NegativeHealth", ToGame([](GameController& g) { g.health = -1; }), "health is -1"},
        Fault{"WavePastTheLast", ToGame([](GameController& g) { g.wave = g.numberWavesInMap + 1; }), "wave 9 of 8"},
        Fault{"EnemyHealthAboveItsStart", ToEnemy([](Enemy& e) { e.hitPoints = e.hitPointsMax + 1; }), "outside (0, "},
        Fault{"EnemyOffItsPath", ToEnemy([](Enemy& e) { e.index = e.pointCount(); }), "is at point"},
        Fault{"DeadEnemyStillTargetable", ToEnemy([](Enemy& e) { e.hitPoints = Enemy::kDeadHitPoints; }),
              "is dead but still on the enemy layer"},
        Fault{"GunPastItsLastLevel",
              [] {
                  Gun* gun = FirstGun();
                  // Level indexes run from 0 to kGunLevels - 1, so this is the first one out of
                  // range, 5 in the message.
                  if (gun) gun->levelIndex = kGunLevels;
                  return gun != nullptr;
              },
              "at level 5"},
        Fault{"ItemStockBelowZero", ToGame([](GameController&) { Inventory::AddNumberItem(ItemButtons::item3, -1); }),
              "item3 stock is -1"},
        Fault{"ItemStockTakenTwiceForOneUse",
              ToGame([](GameController&) {
                  // Books one use of item1 while its stock rises from 0 to 5. With nothing given,
                  // a use can only lower the stock, so the two cannot agree.
                  ++ItemUses::spent[0];
                  engine::PlayerPrefs::SetInt("item1", engine::PlayerPrefs::GetInt("item1", 0) + 5);
              }),
              "item1 stock went from 0 to 5 with 1 used and 0 given"},
        Fault{"TimeBombStockPastFive", ToGame([](GameController&) { MatchInput::instance->numberBombs = 6; }),
              "the time-bomb stock is 6"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
