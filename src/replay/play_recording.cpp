/*
 * Records a played match from construction until it is decided, runs out of time or is closed,
 * then writes the result once.
 */
#include "replay/play_recording.h"

#include "platform/player_prefs.h"
#include "progress/inventory.h"

PlayRecording::PlayRecording(const std::filesystem::path& file, const MatchOptions& options)
    : options_(options), recorder_(file, NewReplay(options_)), gcoinBefore_(Inventory::GetCoin()) {
    // The settings are handed over before the first frame's input.
    recorder_.OnStart(engine::PlayerPrefs::Store().All());
}

void PlayRecording::BeforeFrame(std::uint64_t frame, const engine::InputState& input) {
    if (!finished_) recorder_.OnFrameInput(frame, input);
}

void PlayRecording::AfterFrame(const engine::Engine& engine) {
    tally_.AfterFrame();
    // Either clock can end the recording.
    const bool outOfTime = engine.gameTime() >= options_.maxSeconds || engine.realTime() >= options_.maxSeconds;
    if (!finished_ && (tally_.decided() || outOfTime)) Finish(engine);
}

void PlayRecording::OnApplicationPause(std::uint64_t frame, bool paused) {
    if (!finished_) recorder_.OnApplicationPause(frame, paused);
}

void PlayRecording::Close(const engine::Engine& engine) {
    // Does nothing after a finished match, so the result is not written twice.
    if (!finished_) Finish(engine);
}

void PlayRecording::Finish(const engine::Engine& engine) {
    MatchResult result = tally_.Read(engine);
    result.gcoinBefore = gcoinBefore_;
    // Read at the finish, so the pair spans the whole recording.
    result.gcoinAfter = Inventory::GetCoin();
    recorder_.Finish(options_, result);
    finished_ = true;
}
