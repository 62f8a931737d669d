#pragma once

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/text_textures.h"
#include "platform/settings_store.h"

// The save's messages over the frame, at the top of the screen: each notice for a few seconds once it
// comes, and for as long as progress is held in memory only, a line that says so.
class StoreNotices {
public:
    static constexpr double kNoticeSeconds = 10;

    explicit StoreNotices(SDL_Renderer* renderer);

    // Takes the store's new notices; `now` is real time in seconds.
    void Update(engine::SettingsStore& store, double now);
    void Draw();
    // The lines now shown, oldest first.
    std::vector<std::string> Lines() const;

private:
    std::vector<std::string> Wrap(const std::string& text, int pixelSize, int width);
    void DrawNotices(int width, int height);
    void DrawUnsavedLine(int width, int height);
    void DrawLine(const std::string& text, int pixelSize, int x, int y);

    SDL_Renderer* renderer_;
    engine::sdl::TextTextures text_;
    std::vector<std::pair<std::string, double>> notices_;  // text, shown until
    std::string unsaved_;
};
