/*
 * Tests the match and menu sound players on a headless engine, reading an audio log in place of
 * real sound. A rig owns the settings store, the log and the engine, and builds either player with
 * named channels. Players start up during the first frame, so tests store the switches, build, run
 * a frame and only then call methods. Expectations compare the clips logged on a channel, the
 * channel's own state and the saved switches.
 */
#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/match_curtain_sound.h"
#include "audio/menu_curtain_sound.h"
#include "audio/menu_sound.h"
#include "platform/audio_log.h"
#include "platform/headless/headless_runner.h"
#include "platform/memory_settings_store.h"
#include "platform/player_prefs.h"

using engine::AudioClipHandle;
using engine::AudioSource;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

using Names = std::vector<std::string>;

// Makes a new clip on each call. Handles compare by pointer, so a test that checks which clip a
// channel holds must keep the handle it passed in.
AudioClipHandle Clip(const char* name, float length = 1) {
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{name, length});
}

// An engine, a fresh settings store and a sound log, with builders for the two players.
class Rig {
public:
    // The store is set for the whole process, so the destructor takes it away again before the
    // next test.
    Rig() { PlayerPrefs::Use(store); }
    ~Rig() { PlayerPrefs::Use(nullptr); }
    // A copy's destructor would remove the store while the first rig still needs it.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // The references are filled in after the component is added, so they must all be set before
    // the first frame runs.
    SoundManager* BuildManager(const std::string& name = "SoundManager") {
        GameObject* o = run.engine().CreateObject(name);
        auto* m = o->AddComponent<SoundManager>();
        m->sourceLoopLaser = Channel(o, "laze", true);
        m->sourceLoopSlow = Channel(o, "slow", true);
        m->sourceLoopBurnFire = Channel(o, "burn", true);
        m->sourceLoopLight = Channel(o, "light", true);
        m->musicSource = Channel(o, "music", false);
        // Four channels, so the ring wraps at the fifth sound.
        for (int i = 0; i < 4; ++i) m->singleSources.push_back(Channel(o, "single" + std::to_string(i), false));
        // Both tracks last 30 s; the timing in the music test is worked out from that.
        m->clipMusic = {Clip("track1", 30), Clip("track2", 30)};
        m->textButtonSoundNormal = run.engine().CreateObject("caption", o)->AddComponent<engine::Text>();
        return m;
    }

    MenuSound* BuildMenuPlayer() {
        GameObject* o = run.engine().CreateObject("SoundSceneBegin");
        auto* p = o->AddComponent<MenuSound>();
        p->clipCoin = Clip("coin");
        p->clipItem = Clip("item");
        p->clipMusic = {Clip("menuTrack", 60)};
        p->sourceSingle = Channel(o, "menuSingle", false);
        p->sourceMusic = Channel(o, "menuMusic", true);
        return p;
    }

    // Clips started on one channel, in order.
    Names PlayedOn(const std::string& source) const {
        // Filters by the channel's object name, so each channel needs a name of its own across
        // both players.
        Names out;
        for (const auto& e : audio.events())
            if (e.kind == engine::AudioEvent::Kind::Play && e.source == source) out.push_back(e.clip);
        return out;
    }

    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    // Declared before the runner, so the log exists before the engine starts and outlives it.
    engine::AudioLog audio;
    // Each frame advances the clock by half a second.
    engine::HeadlessRunner run{{}, 0.5};

private:
    AudioSource* Channel(GameObject* parent, const std::string& name, bool loop) {
        auto* s = run.engine().CreateObject(name, parent)->AddComponent<AudioSource>();
        s->loop = loop;
        return s;
    }
};

class SoundManagerTest : public ::testing::Test, public Rig {
protected:
    // Runs the start-up frame and then empties the log, so the music that starts by itself doesn't
    // show up in a test's expectations.
    SoundManager* Started() {
        SoundManager* m = BuildManager();
        run.RunFrame();
        audio.Clear();
        return m;
    }
};

TEST(SoundManagerStart, SwitchesComeFromTheStoreAfterAOneTimeReset) {
    struct StartCase {
        const char* what;
        int storedNormal, storedTrack, storedCheck;  // -1: not stored
        int normal, track;
        const char* caption;
        float musicVolume;
    };
    // A stored check value other than 2 turns both switches on and becomes 2; with 2 already
    // stored, the switches are kept. In the second row the caption is still that of the stored 0,
    // although the switch ends at 1.
    const StartCase cases[] = {
        {"fresh install", -1, -1, -1, 1, 1, "Sound On", 1},
        {"first start of this version turns both on", 0, 0, 1, 1, 1, "Sound Off", 1},
        {"both off", 0, 0, 2, 0, 0, "Sound Off", 0},
        {"music off alone", 1, 0, 2, 1, 0, "Sound On", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig per case, as the settings and the surviving controller would otherwise carry
        // over.
        Rig rig;
        if (c.storedNormal >= 0) PlayerPrefs::SetInt("SoundNormal", c.storedNormal);
        if (c.storedTrack >= 0) PlayerPrefs::SetInt("SoundTrack", c.storedTrack);
        if (c.storedCheck >= 0) PlayerPrefs::SetInt("CheckBugSound111", c.storedCheck);
        SoundManager* m = rig.BuildManager();
        rig.run.RunFrame();

        EXPECT_EQ(PlayerPrefs::GetInt("SoundNormal"), c.normal);
        EXPECT_EQ(PlayerPrefs::GetInt("SoundTrack"), c.track);
        EXPECT_EQ(PlayerPrefs::GetInt("CheckBugSound111"), 2);
        EXPECT_EQ(m->textButtonSoundNormal->text, c.caption);
        // The music switch works through the volume, while the effects switch enables or disables
        // the channels.
        EXPECT_EQ(m->musicSource->volume, c.musicVolume);
        EXPECT_EQ(m->sourceLoopLight->enabled, c.normal == 1);
        EXPECT_EQ(m->singleSources[3]->enabled, c.normal == 1);
    }
}

TEST_F(SoundManagerTest, OneControllerLivesForTheWholeRun) {
    SoundManager* first = BuildManager("first");
    // Held as a reference and not a raw pointer, because the object is destroyed in the next frame
    // and the reference then tests false.
    engine::Ref<GameObject> second = BuildManager("second")->gameObject();
    run.RunFrame();
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_FALSE(second) << "a second controller destroys its own object";
    run.engine().DestroySceneObjects();
    EXPECT_EQ(SoundManager::instance.get(), first) << "it survives scene changes";
}

TEST_F(SoundManagerTest, OneShotsTakeTheRingOfChannelsInTurn) {
    SoundManager* m = Started();
    // s1 to s4 fill channels 0 to 3, s5 wraps to channel 0, and the counter is left at 1 for the
    // next sound.
    for (const char* name : {"s1", "s2", "s3", "s4", "s5"}) m->PlaySingle(Clip(name));
    EXPECT_EQ(PlayedOn("single0"), (Names{"s1", "s5"})) << "the fifth sound cuts off the first";
    EXPECT_EQ(PlayedOn("single3"), (Names{"s4"}));
    EXPECT_EQ(m->countSound, 1);

    // A counter past the end restarts at channel 0. It isn't reduced by the ring's size, since 9
    // modulo 4 would give channel 1.
    m->countSound = 9;
    m->PlaySingle(Clip("s6"));
    EXPECT_EQ(PlayedOn("single0"), (Names{"s1", "s5", "s6"}));
}

TEST_F(SoundManagerTest, LoopChannelsAreStoppedOnlyByTheGunThatStartedThemLast) {
    using PlayOrStop = void (SoundManager::*)(const AudioClipHandle&, int);
    // Member pointers let one test body run over the four loops, which must all behave alike.
    struct LoopCase {
        const char* what;
        PlayOrStop play, stop;
        engine::Ref<AudioSource> SoundManager::*channel;
        int SoundManager::*owner;
    };
    const LoopCase cases[] = {
        {"laser", &SoundManager::PlayLaserLoop, &SoundManager::StopLaserLoop, &SoundManager::sourceLoopLaser,
         &SoundManager::laserOldIndex},
        {"slow", &SoundManager::PlaySlowLoop, &SoundManager::StopSlowLoop, &SoundManager::sourceLoopSlow,
         &SoundManager::slowOldIndex},
        {"burn", &SoundManager::PlayBurnFireLoop, &SoundManager::StopBurnFireLoop,
         &SoundManager::sourceLoopBurnFire, &SoundManager::burnFireOldIndex},
        {"lightning", &SoundManager::PlayLightLoop, &SoundManager::StopLightLoop, &SoundManager::sourceLoopLight,
         &SoundManager::lightOldIndex},
    };
    SoundManager* m = Started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource& channel = *(m->*c.channel);
        const AudioClipHandle seven = Clip("seven"), nine = Clip("nine");
        // -10 means that no gun has started this loop. As one manager serves all the cases, it
        // also shows that the loops before left this one alone.
        EXPECT_EQ(m->*c.owner, -10);
        (m->*c.play)(seven, 7);
        (m->*c.play)(nine, 9);
        // Gun 9 took the channel over from gun 7, so the stop from gun 7 that follows must change
        // nothing.
        EXPECT_EQ(m->*c.owner, 9);
        (m->*c.stop)(seven, 7);
        EXPECT_TRUE(channel.isPlaying());
        EXPECT_EQ(channel.clip, nine);
        (m->*c.stop)(seven, 9);
        // The stop came with gun 9's index but the other clip: the index alone decides, and the
        // clip is dropped from the channel.
        EXPECT_FALSE(channel.isPlaying());
        EXPECT_EQ(channel.clip, nullptr);
    }
}

TEST_F(SoundManagerTest, StopAllSoundLoopKeepsTheClips) {
    SoundManager* m = Started();
    const AudioClipHandle beam = Clip("beam");
    m->PlayLaserLoop(beam, 1);
    m->PlaySlowLoop(beam, 2);
    m->PlayBurnFireLoop(beam, 3);
    m->PlayLightLoop(beam, 4);
    // Unlike a single gun's stop, this silences the channels but leaves their clips and the last
    // gun's index in place.
    m->StopAllSoundLoop();
    for (auto* ref : {&m->sourceLoopLaser, &m->sourceLoopSlow, &m->sourceLoopBurnFire, &m->sourceLoopLight}) {
        EXPECT_FALSE((*ref)->isPlaying());
        EXPECT_EQ((*ref)->clip, beam);
    }
    EXPECT_EQ(m->lightOldIndex, 4);
}

TEST_F(SoundManagerTest, WithEffectsOffNothingSoundsAndTurningThemOnLeavesLoopsEmpty) {
    SoundManager* m = Started();
    m->PlayLaserLoop(Clip("beam"), 7);
    // Returns the new state, so false means that effects are now off.
    EXPECT_FALSE(m->ControlSoundNormal());
    audio.Clear();
    EXPECT_TRUE(m->CheckOffSoundNormal());
    EXPECT_FALSE(m->sourceLoopLaser->isPlaying());
    // Switching off also drops the clip, so a beam can't come back by itself later.
    EXPECT_EQ(m->sourceLoopLaser->clip, nullptr);
    m->PlaySingle(Clip("shot"));
    m->PlaySlowLoop(Clip("beam"), 8);
    // With effects off, play and stop both return without effect, so the slow loop gets no owner
    // and a null clip does no harm.
    m->StopLaserLoop(nullptr, 7);
    EXPECT_TRUE(audio.Played().empty());
    EXPECT_EQ(m->slowOldIndex, -10);

    EXPECT_TRUE(m->ControlSoundNormal());
    EXPECT_TRUE(m->sourceLoopLaser->enabled);
    EXPECT_FALSE(m->sourceLoopLaser->isPlaying()) << "empty until a gun starts its loop again";
    m->PlaySingle(Clip("shot"));
    EXPECT_EQ(audio.Played(), (Names{"shot"}));
}

TEST_F(SoundManagerTest, TheSoundButtonTogglesMusicThenEffects) {
    SoundManager* m = Started();
    // Each press flips both switches. From music and effects on, this one turns both off; the
    // track call then turns music alone back on, giving the mixed state the test needs.
    EXPECT_FALSE(m->ControlSoundNormal());
    EXPECT_TRUE(m->ControlSoundTrack());
    ASSERT_EQ(PlayerPrefs::GetInt("SoundTrack"), 1);
    ASSERT_EQ(PlayerPrefs::GetInt("SoundNormal"), 0);

    EXPECT_TRUE(m->ControlSoundNormal()) << "music on and effects off: one press gives music off, effects on";
    EXPECT_EQ(PlayerPrefs::GetInt("SoundTrack"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundNormal"), 1);
    EXPECT_EQ(m->musicSource->volume, 0);
    EXPECT_TRUE(m->musicSource->isPlaying()) << "muted music keeps running";
}

TEST_F(SoundManagerTest, ANewRandomTrackStartsAtMost23SecondsAfterTheLastEnded) {
    BuildManager();
    run.RunFrame();
    ASSERT_EQ(PlayedOn("music").size(), 1u) << "the check runs at once";
    // The first frame ended at 0.5 s, so this stops at 46 s, one frame short of the second check.
    // The next frame reaches 46.5 s, where the track has been over for 16 s.
    run.AdvanceSeconds(45.5);  // checks at 23.5 s (still playing) and 46.5 s
    EXPECT_EQ(PlayedOn("music").size(), 1u);
    run.RunFrame();
    EXPECT_EQ(PlayedOn("music").size(), 2u) << "the 30 s track ended at 30.5 s";
}

TEST(MenuSoundTest, TheMenuPlayerFollowsTheSwitchesAtStart) {
    struct MenuCase {
        const char* what;
        int normal, track;
    };
    for (const MenuCase& c : {MenuCase{"both on", 1, 1}, MenuCase{"effects off", 0, 1}, MenuCase{"music off", 1, 0}}) {
        SCOPED_TRACE(c.what);
        Rig rig;
        PlayerPrefs::SetInt("SoundNormal", c.normal);
        PlayerPrefs::SetInt("SoundTrack", c.track);
        // Built after the switches are stored, because the player reads them when it starts.
        MenuSound* p = rig.BuildMenuPlayer();
        rig.run.RunFrame();
        EXPECT_EQ(MenuSound::instance.get(), p);
        EXPECT_EQ(p->sourceMusic->isPlaying(), c.track == 1);
        p->PlayCoin();
        p->PlayItem();
        // With effects off, both calls must leave the log of this channel empty.
        EXPECT_EQ(rig.PlayedOn("menuSingle"), (c.normal == 1 ? Names{"coin", "item"} : Names{}));
    }
}

TEST_F(SoundManagerTest, CurtainHooksPlayThroughTheirScenesPlayer) {
    // The hooks are plain objects outside the engine; they find their player through its shared
    // instance at the time of the call.
    MenuCurtainSound menuHook;
    menuHook.clipOpenWelcome = Clip("open");
    menuHook.SoundOpenWelcome();
    EXPECT_TRUE(audio.Played().empty()) << "no menu player yet";

    BuildMenuPlayer();
    SoundManager* m = BuildManager();
    // Both players publish themselves in this frame. The clear after it removes their opening
    // music from the log.
    run.RunFrame();
    audio.Clear();
    menuHook.clipCloseWelcome = Clip("close");
    menuHook.SoundOpenWelcome();
    menuHook.SoundCloseWelcome();
    EXPECT_EQ(PlayedOn("menuSingle"), (Names{"open", "close"}));

    MatchCurtainSound matchHook;
    matchHook.clipOpenWelcome = Clip("matchOpen");
    matchHook.SoundOpenWelcome();
    // Turns effects off, so of the two identical calls around it only the first may be logged.
    m->ControlSoundNormal();
    matchHook.SoundOpenWelcome();
    EXPECT_EQ(PlayedOn("single0"), (Names{"matchOpen"})) << "the match side obeys the effects switch";
}

}  // namespace
