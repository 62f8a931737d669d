#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/object_ref.h"

// The rate-us prompt after won matches: shown on every third win until the player rates.
class RateUs : public engine::Behaviour<RateUs> {
public:
    static constexpr int kWinsBeforePrompt = 2;

    // The prompt; made by `buildPrompt` the first time it is needed when the scene gives none.
    engine::Ref<engine::GameObject> prompt;
    std::function<engine::GameObject*(RateUs&)> buildPrompt;

    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(prompt); }

    static bool IsRated();
    static void SetRated(bool rated);
    static int CountRate();
    static void SetCountRate(int count);

    // At the end of the win display.
    void CheckRate();
    void OnClickRate();
    void OnClickNo();
    bool shown() const;

private:
    void ShowPrompt(bool shown);
};
