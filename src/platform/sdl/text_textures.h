#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// A rendered line of text: white letters with a dark rim, to be tinted by colour modulation.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

// Lines of text in DejaVu Sans Bold, rendered once per text and pixel size. The cache is emptied
// when it grows past a few hundred entries (counters and timers make new strings all the time).
class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer, std::filesystem::path fontFile = DefaultFont());
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Empty when the text is empty or the font is missing.
    TextTexture Get(const std::string& text, int pixelSize);

    static std::filesystem::path DefaultFont();

private:
    static constexpr std::size_t kMaxEntries = 512;

    TTF_Font* Font(int pixelSize);
    TextTexture Render(const std::string& text, int pixelSize);
    void Clear();

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool ownsTtf_ = false;
    bool fontMissing_ = false;
    std::map<int, std::pair<TTF_Font*, TTF_Font*>> fonts_;  // fill and rim, per size
    std::map<std::pair<std::string, int>, TextTexture> textures_;
};

}  // namespace engine::sdl
