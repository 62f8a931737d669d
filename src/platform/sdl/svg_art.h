#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace engine::sdl {

// What a picture file says about itself: its size in pixels at 100 pixels per world unit, and the
// point it turns about and is placed by, as fractions of its width from the left and of its height
// from the bottom (the centre unless the file's root sets data-pivot="x y").
struct ArtInfo {
    float width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
};

// The SVG pictures under a folder, by sprite name ("enemy/k01" is enemy/k01.svg), and SVG files named
// by their absolute path ("/home/me/faces/ann.svg"). Each file is read
// and parsed once; pictures are rasterised at whatever size they are asked for.
class SvgArt {
public:
    explicit SvgArt(std::filesystem::path folder);
    ~SvgArt();
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    // None when there is no such picture or it cannot be read.
    const ArtInfo* Info(const std::string& name);
    // A new 32-bit surface with the picture stretched over width x height pixels (straight alpha);
    // null when there is no such picture.
    SDL_Surface* Rasterize(const std::string& name, int width, int height);

private:
    struct Picture;
    Picture* Find(const std::string& name);

    std::filesystem::path folder_;
    std::unordered_map<std::string, std::unique_ptr<Picture>> pictures_;
};

}  // namespace engine::sdl
