#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

// Reminds the player to come back: on going to the background or quitting it clears the game's
// notifications on screen and, with reminders on, books a repeating reminder (else cancels it);
// on coming back it clears the ones on screen.
class ReturnReminder : public engine::Behaviour<ReturnReminder> {
public:
    static engine::Ref<ReturnReminder> instance;
    static constexpr const char* DATA_SETTING = "NotificationSetting";
    static constexpr int kReminderId = 1;

    int time = 0;  // milliseconds before the first reminder and between reminders
    std::string title;

    static bool IsNotice();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Away();
};
