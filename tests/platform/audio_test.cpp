/*
 * Checks when a sound channel counts as playing and what the audio log records about it. Time
 * moves only when a test runs a frame, so the end of a clip can be placed exactly between two
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio_log.h"
#include "platform/audio_source.h"
#include "platform/headless/headless_runner.h"

using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* Channel(bool loop = false) {
        auto* s = run.engine().CreateObject("channel")->AddComponent<AudioSource>();
        s->loop = loop;
        return s;
    }
    static engine::AudioClipHandle Clip(const char* name, float length) {
        return std::make_shared<const AudioClip>(AudioClip{name, length});
    }

    // Declared before the runner, so it is destroyed after it and outlives the engine whose sounds
    // it records.
    engine::AudioLog audio;
    // A frame lasts 0.25 s, so a clip of 1 s ends on the fourth frame.
    engine::HeadlessRunner run{{}, 0.25};
};

using Names = std::vector<std::string>;

TEST_F(AudioSourceTest, AOneShotPlaysForItsLengthInRealTime) {
    AudioSource* s = Channel();
    s->clip = Clip("shot", 1.0f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    run.engine().SetTimeScale(0);
    run.RunFrames(3);
    EXPECT_TRUE(s->isPlaying()) << "0.75 s of real time passed";
    run.RunFrame();
    EXPECT_FALSE(s->isPlaying()) << "real time runs on while the game is frozen";
}

TEST_F(AudioSourceTest, PlayRestartsWithTheCurrentClip) {
    AudioSource* s = Channel();
    s->clip = Clip("long", 10);
    s->Play();
    run.RunFrames(2);
    s->clip = Clip("short", 0.4f);
    s->Play();
    // The 0.4 s count from the second Play: still sounding after 0.25 s, over after 0.5 s.
    run.RunFrame();
    EXPECT_TRUE(s->isPlaying());
    run.RunFrame();
    EXPECT_FALSE(s->isPlaying()) << "the earlier clip was cut off";
    EXPECT_EQ(audio.Played(), (Names{"long", "short"}));
    // Two frames of 0.25 s came before the second Play. Binary floating point holds these values
    // exactly, so plain equality works.
    EXPECT_EQ(audio.events()[1].realTime, 0.5);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    AudioSource* s = Channel(true);
    // The clip is shorter than one frame, and 20 frames are 5 s, or 50 times its length.
    s->clip = Clip("beam", 0.1f);
    s->Play();
    run.RunFrames(20);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    s->Stop();
    // One Play and one Stop; the second Stop found nothing to end.
    ASSERT_EQ(audio.events().size(), 2u) << "stopping a silent channel records nothing";
    EXPECT_EQ(audio.events()[1].kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(audio.events()[1].source, "channel");
}

TEST_F(AudioSourceTest, ASwitchedOffChannelIsSilent) {
    AudioSource* s = Channel(true);
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "no clip, no sound";

    s->clip = Clip("beam", 1);
    s->enabled = false;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(audio.Played().empty());

    s->enabled = true;
    s->Play();
    s->enabled = false;
    EXPECT_FALSE(s->isPlaying()) << "a disabled channel reads as not playing";
    // Enabled again before the object is switched off and on, so the final false cannot come from
    // the enabled flag.
    s->enabled = true;
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying()) << "deactivating the object stopped it";
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsNotThePlayback) {
    AudioSource* s = Channel(true);
    s->clip = Clip("beam", 1);
    s->volume = 0.5f;
    s->Play();
    auto* copy = run.engine().Instantiate(*s->gameObject())->GetComponent<AudioSource>();
    // Compares the handles: the copy refers to the same clip object.
    EXPECT_EQ(copy->clip, s->clip);
    EXPECT_EQ(copy->volume, 0.5f);
    EXPECT_TRUE(copy->loop);
    EXPECT_FALSE(copy->isPlaying());
}

TEST(AudioLogTest, TheNewestLogRecordsAndHandsBack) {
    engine::HeadlessRunner run;
    auto* s = run.engine().CreateObject("c")->AddComponent<AudioSource>();
    s->clip = std::make_shared<const AudioClip>(AudioClip{"a"});
    engine::AudioLog outer;
    {
        engine::AudioLog inner;
        s->Play();
        EXPECT_EQ(inner.Played(), (Names{"a"}));
    }
    s->Play();
    // A single entry proves that the first Play went to the inner log alone; had both logs
    // recorded it, there would be two here.
    EXPECT_EQ(outer.Played(), (Names{"a"}));
}

}  // namespace
