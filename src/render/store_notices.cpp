/*
 * Keeps the store's messages and draws them over the frame. Update collects new notices, drops the
 * expired ones and rebuilds the line about unsaved progress; Draw then shows either the notices,
 * wrapped into a band, or that line as a strip. Measuring and drawing both go through the same
 * text textures, so a row that was found to fit is drawn at that width.
 */
#include "render/store_notices.h"

#include <algorithm>
#include <functional>

namespace {

// The next piece of a word too long for a line: as many whole UTF-8 characters as fit.
std::size_t FittingPrefix(const std::string& word, const std::function<int(const std::string&)>& width, int limit) {
    // Starts at one so that a cut always takes something, even when no character fits; otherwise
    // the loop in Wrap would never end.
    std::size_t end = 1;
    for (std::size_t next = 1; next <= word.size(); ++next) {
        // Bytes of the form 10xxxxxx continue a character, so no cut may fall before them. In "né"
        // (6E C3 A9) only lengths 1 and 3 are tried.
        if (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) continue;
        if (width(word.substr(0, next)) > limit) break;
        end = next;
    }
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace

StoreNotices::StoreNotices(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

void StoreNotices::Update(engine::SettingsStore& store, double now) {
    // Each notice gets its own deadline: one taken at 5 s stays through 15 s and goes at the first
    // update after that.
    for (std::string& notice : store.TakeNotices()) notices_.emplace_back(std::move(notice), now + kNoticeSeconds);
    std::erase_if(notices_, [now](const auto& notice) { return notice.second < now; });
    // Asked anew on each update, so the line disappears as soon as the store gives no reason.
    const std::string reason = store.UnsavedReason();
    unsaved_ = reason.empty() ? std::string() : "Progress is not being saved (" + reason + ")";
}

std::vector<std::string> StoreNotices::Lines() const {
    std::vector<std::string> lines;
    for (const auto& notice : notices_) lines.push_back(notice.first);
    if (!unsaved_.empty()) lines.push_back(unsaved_);
    return lines;
}

// Greedy word wrap; a word wider than the line is cut.
std::vector<std::string> StoreNotices::Wrap(const std::string& text, int pixelSize, int width) {
    const auto measure = [&](const std::string& piece) { return text_.Get(piece, pixelSize).width; };
    std::vector<std::string> rows;
    std::string row;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without a further space the word runs to the end of the text, and the next start lies
        // past it, which ends the loop.
        const std::size_t space = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, space - at);
        at = space + 1;
        const std::string joined = row.empty() ? word : row + " " + word;
        if (measure(joined) <= width) {
            row = joined;
            continue;
        }
        if (!row.empty()) rows.push_back(row);
        // If ten letters fit, "see abcdefghijklm no" gives "see", then "abcdefghij"; the remaining
        // "klm" starts a row that "no" can still join.
        while (measure(word) > width) {
            const std::size_t cut = FittingPrefix(word, measure, width);
            rows.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        row = word;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

// The notices sit under the HUD's top row and left of its column of round buttons, so no button is
// hidden; the lasting line is a thin strip along the top edge, above the HUD's texts.
void StoreNotices::Draw() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Without blending, the fill colour's alpha of 210 would be ignored and the frame behind
    // hidden completely.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 110, 20, 20, 210);
    if (!notices_.empty()) {
        DrawNotices(width, height);
    } else if (!unsaved_.empty()) {
        // The strip waits until the last notice has expired.
        DrawUnsavedLine(width, height);
    }
}

void StoreNotices::DrawNotices(int width, int height) {
    const int pixelSize = std::max(12, height / 34);
    const int margin = pixelSize / 2;
    const int left = margin, right = width - height / 5, top = height * 11 / 100;
    // Wrapped before anything is drawn, because the band's height depends on the number of rows
    // and it must lie beneath the text.
    std::vector<std::string> rows;
    for (const auto& notice : notices_)
        for (std::string& row : Wrap(notice.first, pixelSize, right - left - 2 * margin)) rows.push_back(std::move(row));
    // At height 1080 the text is 31 pixels and a row 41, so two rows with the margin of 15 make a
    // band 97 high.
    const int rowHeight = pixelSize + pixelSize / 3;
    const SDL_Rect band{left, top, right - left, static_cast<int>(rows.size()) * rowHeight + margin};
    SDL_RenderFillRect(renderer_, &band);
    int y = top + margin / 2;
    for (const std::string& row : rows) {
        DrawLine(row, pixelSize, left + margin, y);
        y += rowHeight;
    }
}

void StoreNotices::DrawUnsavedLine(int width, int height) {
    const int pixelSize = std::max(10, height / 40);
    const engine::sdl::TextTexture line = text_.Get(unsaved_, pixelSize);
    const int padding = pixelSize / 2;
    // Widened by the padding on both sides, so the text itself stays centred.
    const SDL_Rect strip{(width - line.width) / 2 - padding, 0, line.width + 2 * padding, line.height};
    SDL_RenderFillRect(renderer_, &strip);
    DrawLine(unsaved_, pixelSize, strip.x + padding, 0);
}

void StoreNotices::DrawLine(const std::string& text, int pixelSize, int x, int y) {
    const engine::sdl::TextTexture line = text_.Get(text, pixelSize);
    if (!line.texture) return;
    const SDL_Rect at{x, y, line.width, line.height};
    SDL_RenderCopy(renderer_, line.texture, nullptr, &at);
}
