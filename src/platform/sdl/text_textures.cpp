/*
 * Renders strings as white letters on a dark rim and caches the textures by text and pixel size.
 * Get calls Render on a miss, and Render takes a pair of fonts from Font, one plain and one
 * outlined. The fill is white so that a colour modulation set by the caller becomes the letters'
 * colour, while the rim stays dark.
 */
#include "platform/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log.h"

namespace engine::sdl {

namespace {

// Font sets the outline with this and Render shifts the letters by it, so both must use the same
// value.
int RimOf(int pixelSize) { return pixelSize >= 14 ? 2 : 1; }

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) Log::Error(std::string("the text renderer does not start: ") + TTF_GetError());
        // Only the object that found the library not started shuts it down again.
        ownsTtf_ = true;
    }
}

TextTextures::~TextTextures() {
    // Textures and fonts go before TTF_Quit, as fonts must be closed while the library is still
    // up.
    Clear();
    for (auto& [size, pair] : fonts_) {
        TTF_CloseFont(pair.first);
        TTF_CloseFont(pair.second);
    }
    if (ownsTtf_) TTF_Quit();
}

std::filesystem::path TextTextures::DefaultFont() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

void TextTextures::Clear() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

TTF_Font* TextTextures::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.first;
    // After one failure no new size is tried, so the error is logged once; sizes already open keep
    // working.
    if (fontMissing_) return nullptr;
    TTF_Font* fill = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    // The outline is a setting of the font, so the rim has a second one instead of switching it
    // back and forth.
    TTF_Font* rim = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!fill || !rim) {
        Log::Error("font \"" + fontFile_.string() + "\" cannot be opened (install fonts-dejavu-core): " + TTF_GetError());
        fontMissing_ = true;
        if (fill) TTF_CloseFont(fill);
        if (rim) TTF_CloseFont(rim);
        return nullptr;
    }
    TTF_SetFontOutline(rim, RimOf(pixelSize));
    fonts_[pixelSize] = {fill, rim};
    return fill;
}

TextTexture TextTextures::Render(const std::string& text, int pixelSize) {
    TTF_Font* fill = Font(pixelSize);
    if (!fill) return {};
    TTF_Font* rim = fonts_[pixelSize].second;
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(rim, text.c_str(), SDL_Color{20, 24, 32, 255}, 0);
    SDL_Surface* front = TTF_RenderUTF8_Blended_Wrapped(fill, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    TextTexture out;
    if (back && front) {
        const int r = RimOf(pixelSize);
        // The outline adds its width on each side, so with a rim of 2 the letters start at (2, 2).
        SDL_Rect at{r, r, front->w, front->h};
        SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(front, nullptr, back, &at);
        out.texture = SDL_CreateTextureFromSurface(renderer_, back);
        out.width = back->w;
        out.height = back->h;
    }
    if (back) SDL_FreeSurface(back);
    if (front) SDL_FreeSurface(front);
    return out;
}

TextTexture TextTextures::Get(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) return {};
    const auto key = std::make_pair(text, pixelSize);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    // A full cache is emptied whole, which destroys textures handed out earlier; a result should
    // be drawn before the next Get.
    if (textures_.size() >= kMaxEntries) Clear();
    return textures_[key] = Render(text, pixelSize);
}

}  // namespace engine::sdl
