#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

// The match scene's input hub. Holds the game-wide pause with its single owner.
class ButtonGame : public engine::Behaviour<ButtonGame> {
public:
    static engine::Ref<ButtonGame> instan;
    // Set by each wave-button press; the wave scheduler reads and clears it.
    static bool isClickWave;

    void Start() override;

    // Pauses or resumes for one owner at a time: another owner's call is ignored, the same
    // owner's call releases. Whether it pauses or resumes follows the time scale.
    void PauseGame(const std::string& pauseType);
    // "On" shows the wave button as available and lets it be pressed; anything else switches it off.
    void TextureButtonWaveOnOff(const std::string& type);
    bool isWaveButtonOn() const { return waveButtonOn_; }

    bool isSetting = false;
    bool isPauseGameToAddHeart = false;
    bool isPause = true;
    bool isBuyOnce = false;
    std::optional<std::string> typePauseOld;
    float timeOld = 1;
    float timeScaleFaster = 1;

private:
    bool waveButtonOn_ = true;
};
