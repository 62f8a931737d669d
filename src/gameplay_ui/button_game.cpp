#include "gameplay_ui/button_game.h"

#include "audio/sound_manager.h"
#include "platform/engine.h"

engine::Ref<ButtonGame> ButtonGame::instan;
bool ButtonGame::isClickWave = false;

void ButtonGame::Start() {
    if (!instan) instan = this;
    isBuyOnce = false;
    engine::Time::SetTimeScale(1);
}

void ButtonGame::PauseGame(const std::string& pauseType) {
    if (typePauseOld && *typePauseOld != pauseType) return;
    if (typePauseOld) {
        typePauseOld.reset();
    } else {
        typePauseOld = pauseType;
    }
    if (engine::Time::timeScale() >= 0.1f) {
        timeOld = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        if (SoundManager::instan) SoundManager::instan->StopAllSoundLoop();
    } else {
        engine::Time::SetTimeScale(timeOld);
    }
}

void ButtonGame::TextureButtonWaveOnOff(const std::string& type) { waveButtonOn_ = type == "On"; }
