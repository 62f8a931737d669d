/*
 * Reads SVG files and draws them into SDL surfaces with librsvg and cairo, which are opened at run
 * time through Svg. Find is the way in for both Info and Rasterize: it parses a file at the first
 * request for its name and keeps the result, failures included. Rasterize lets cairo draw straight
 * into the surface's memory, then converts the alpha to SDL's form. Pictures live as long as the
 * SvgArt, so pointers from Info stay valid that long.
 */
#include "platform/sdl/svg_art.h"

#include <SDL.h>
#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/dynamic_symbol.h"
#include "platform/log.h"

namespace engine::sdl {

namespace {

// librsvg, with cairo and glib under it, is mapped when the first picture is read, not at start:
// runs that never draw (headless matches, tools) would otherwise carry some five megabytes of it.
struct SvgLibrary {
    RsvgHandle* (*newFromData)(const guint8*, gsize, GError**) = nullptr;
    gboolean (*intrinsicSize)(RsvgHandle*, gdouble*, gdouble*) = nullptr;
    gboolean (*renderDocument)(RsvgHandle*, cairo_t*, const RsvgRectangle*, GError**) = nullptr;
    void (*unref)(gpointer) = nullptr;
    void (*errorFree)(GError*) = nullptr;
    cairo_surface_t* (*surfaceForData)(unsigned char*, cairo_format_t, int, int, int) = nullptr;
    cairo_t* (*create)(cairo_surface_t*) = nullptr;
    void (*scale)(cairo_t*, double, double) = nullptr;
    void (*destroy)(cairo_t*) = nullptr;
    void (*surfaceFlush)(cairo_surface_t*) = nullptr;
    void (*surfaceDestroy)(cairo_surface_t*) = nullptr;
    // True only when each pointer above was found; while it is false, Find makes no picture, so
    // Rasterize returns before it calls any of them.
    bool loaded = false;
};

// The library handle is not closed, because the function pointers stay in use after the return.
SvgLibrary LoadSvgLibrary() {
    SvgLibrary s;
    // cairo and glib come with it, so their functions are looked up through the same handle.
    void* library = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Error(std::string("the art cannot be drawn: ") + dlerror());
        return s;
    }
    BindSymbol(library, "rsvg_handle_new_from_data", s.newFromData);
    BindSymbol(library, "rsvg_handle_get_intrinsic_size_in_pixels", s.intrinsicSize);
    BindSymbol(library, "rsvg_handle_render_document", s.renderDocument);
    BindSymbol(library, "g_object_unref", s.unref);
    BindSymbol(library, "g_error_free", s.errorFree);
    BindSymbol(library, "cairo_image_surface_create_for_data", s.surfaceForData);
    BindSymbol(library, "cairo_create", s.create);
    BindSymbol(library, "cairo_scale", s.scale);
    BindSymbol(library, "cairo_destroy", s.destroy);
    BindSymbol(library, "cairo_surface_flush", s.surfaceFlush);
    BindSymbol(library, "cairo_surface_destroy", s.surfaceDestroy);
    s.loaded = s.newFromData && s.intrinsicSize && s.renderDocument && s.unref && s.errorFree && s.surfaceForData &&
               s.create && s.scale && s.destroy && s.surfaceFlush && s.surfaceDestroy;
    if (!s.loaded) Log::Error("the art cannot be drawn: librsvg-2.so.2 lacks a function it should have");
    return s;
}

// Loaded once per process and kept to its end.
const SvgLibrary& Svg() {
    // A failed load is kept as well, so it is tried and logged once.
    static const SvgLibrary library = LoadSvgLibrary();
    return library;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The root's data-pivot="x y", when it has one.
void ReadPivot(const std::string& svg, ArtInfo& info) {
    const auto at = svg.find("data-pivot=\"");
    if (at == std::string::npos) return;
    float x = 0.5f, y = 0.5f;
    // The 12 skips the attribute's name, equals sign and opening quote. Both numbers must parse:
    // "0.5 0" puts the pivot at the middle of the bottom edge, while "0.5" alone leaves the
    // centre.
    if (std::sscanf(svg.c_str() + at + 12, "%f %f", &x, &y) == 2) {
        info.pivotX = x;
        info.pivotY = y;
    }
}

}  // namespace

struct SvgArt::Picture {
    RsvgHandle* handle = nullptr;
    ArtInfo info;
    ~Picture() {
        if (handle) Svg().unref(handle);
    }
};

namespace {

// Cairo keeps premultiplied alpha; SDL blends straight alpha.
void Unpremultiply(std::uint32_t* pixels, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        const std::uint32_t a = p >> 24;
        // Alpha 0 has no colour to recover and would divide by zero; at 255 both forms are equal.
        if (a == 0 || a == 255) continue;
        // The pixel 0x80400000 has alpha 128 and red 64, so red becomes 64 * 255 / 128 = 127 and
        // the pixel 0x807f0000. The cap keeps a channel larger than its alpha from spilling into
        // the next one.
        auto channel = [&](int shift) { return std::min<std::uint32_t>(255, ((p >> shift) & 0xff) * 255 / a); };
        pixels[i] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
}

}  // namespace

SvgArt::SvgArt(std::filesystem::path folder) : folder_(std::move(folder)) {}
SvgArt::~SvgArt() = default;

SvgArt::Picture* SvgArt::Find(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second.get();
    std::unique_ptr<Picture> picture;
    // A picture of the player's own (a friend's face) is named by its absolute file path.
    const std::filesystem::path named(name);
    // The suffix is appended rather than replaced, so a dot inside a sprite name survives.
    const auto path = named.is_absolute() && named.extension() == ".svg" ? named : folder_ / (name + ".svg");
    // Passing an error code makes a failed file check count as no file instead of throwing.
    std::error_code missing;
    const SvgLibrary& lib = Svg();
    if (lib.loaded && std::filesystem::is_regular_file(path, missing)) {
        const std::string svg = ReadFile(path);
        GError* error = nullptr;
        RsvgHandle* handle = lib.newFromData(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        gdouble w = 0, h = 0;
        // Rasterize divides by both sizes, so a picture without a positive width and height is
        // refused here.
        if (handle && lib.intrinsicSize(handle, &w, &h) && w > 0 && h > 0) {
            picture = std::make_unique<Picture>();
            // From here the picture owns the handle; the other branch has to release it itself.
            picture->handle = handle;
            picture->info.width = static_cast<float>(w);
            picture->info.height = static_cast<float>(h);
            ReadPivot(svg, picture->info);
        } else {
            Log::Error("art \"" + path.string() + "\" cannot be read" +
                       (error ? std::string(": ") + error->message : std::string(" (it needs a width and height)")));
            if (handle) lib.unref(handle);
        }
        if (error) lib.errorFree(error);
    }
    // A null is stored for a name that failed, so a file added later is not noticed. The Picture
    // sits on the heap, so its address holds when the map grows.
    return (pictures_[name] = std::move(picture)).get();
}

const ArtInfo* SvgArt::Info(const std::string& name) {
    Picture* picture = Find(name);
    return picture ? &picture->info : nullptr;
}

SDL_Surface* SvgArt::Rasterize(const std::string& name, int width, int height) {
    Picture* picture = Find(name);
    if (!picture || width <= 0 || height <= 0) return nullptr;
    // This format and cairo's ARGB32 are both 32-bit words with alpha in the top byte, which lets
    // cairo write into the SDL pixels directly.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // The picture is drawn over what is there, so unpainted parts must start transparent.
    SDL_FillRect(surface, nullptr, 0);
    const SvgLibrary& lib = Svg();
    cairo_surface_t* target = lib.surfaceForData(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32,
                                                 width, height, surface->pitch);
    cairo_t* cr = lib.create(target);
    // Stretch rather than letterbox: callers ask for the picture's own proportions or mean to stretch it.
    lib.scale(cr, width / picture->info.width, height / picture->info.height);
    const RsvgRectangle natural{0, 0, picture->info.width, picture->info.height};
    lib.renderDocument(picture->handle, cr, &natural, nullptr);
    lib.destroy(cr);
    // Pending drawing has to reach the memory before the pixels are read below. Destroying the
    // target leaves them alone, as the SDL surface owns them.
    lib.surfaceFlush(target);
    lib.surfaceDestroy(target);
    // Goes row by row, since the pitch may be wider than width * 4 bytes.
    for (int row = 0; row < height; ++row)
        Unpremultiply(reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + row * surface->pitch),
                      width);
    return surface;
}

}  // namespace engine::sdl
