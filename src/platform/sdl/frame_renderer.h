#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/sdl/camera_view.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/svg_art.h"
#include "platform/sdl/text_textures.h"

namespace engine::sdl {

// Draws a frame of the engine's objects into an SDL renderer (a window's or a software one over a
// surface): every live camera in drawing order, each clipped to its screen rectangle, showing the
// sprites, images and texts it sees sorted by sorting order, then nearest last (smaller z on top),
// then the order they are found in the scene tree.
//
// Sizes: a picture is as large as its SVG says at 100 pixels per world unit, times its object's
// scale, rounded to whole output pixels. Texts are 16 logical pixels high at scale 1 (down to 11
// through a camera that shows the world smaller) and face the screen. A tap box with a caption and
// no picture of its own (the gun menu's buttons) shows the plate "ui/plate" under the caption. A
// particle is its system's picture in the colour of its age (ParticleSystem::ColorAt). An
// animator whose "isGun" is set flickers its sprite with the picture NAME_fire when there is one.
class FrameRenderer {
public:
    // Draws under a camera's objects, after its rectangle is cleared to its background.
    using Underlay = std::function<void(FrameRenderer&, const CameraView&)>;

    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kTextPixels = 16;

    FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& artFolder);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void SetUnderlay(Underlay underlay) { underlay_ = std::move(underlay); }
    // The whole frame: the output cleared to black, then each camera.
    void Draw(const Engine& engine);

    // A picture whose pivot sits at the position, scaled and turned (degrees, counter-clockwise).
    void DrawPicture(const CameraView& view, const std::string& name, const Vector3& position, float rotation,
                     const Vector3& scale, const Color& tint, float fill = 1);
    // A picture stretched over a world rectangle centred on the position.
    void DrawStretched(const CameraView& view, const std::string& name, const Vector3& centre, float rotation,
                       float width, float height, const Color& tint);
    // A text wider than fitWidth world units (when above 0) is drawn at the size that fits.
    void DrawText(const CameraView& view, const std::string& text, const Vector3& position, float scale,
                  const Color& tint, float fitWidth = 0);
    // Triangles in output pixels, three vertices each.
    void FillTriangles(const std::vector<SDL_Vertex>& vertices);
    // Whether an earlier camera of this frame drew over part of the view's rectangle.
    bool DrawnUnder(const CameraView& view) const;

    // The output rectangle and letter size (pixels) of every text component drawn in the last
    // frame, in drawing order; `order` counts texts and pictures together.
    struct DrawnText {
        const GameObject* object;
        SDL_Rect rect;
        int size;
        int order;
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }
    // The output rectangle of every sprite and image drawn in the last frame, in drawing order.
    struct DrawnPicture {
        const GameObject* object;
        SDL_Rect rect;
        int order;
    };
    const std::vector<DrawnPicture>& drawnPictures() const { return drawnPictures_; }

    SvgArt& art() { return art_; }
    SDL_Renderer* renderer() { return renderer_; }
    const Letterbox& letterbox() const { return box_; }

private:
    enum class Kind { Sprite, Image, Text, Plate, Particles };
    struct Item {
        Kind kind;
        const Component* component;
        const GameObject* object;
        int sortingOrder;
        float z;
        std::uint32_t sequence;
    };

    void Collect(const GameObject& object);
    void CollectComponents(const GameObject& object);
    void DrawCamera(const Camera& camera);
    void DrawItem(const CameraView& view, const Item& item);
    void DrawSprite(const CameraView& view, const GameObject& object, const SpriteRenderer& sprite);
    void DrawPlate(const CameraView& view, const GameObject& object, const Component& collider);
    void DrawParticles(const CameraView& view, const Component& system, float groupAlpha);
    std::string PictureOf(const GameObject& object, const std::string& name);
    int DrawnCount() const;

    SDL_Renderer* renderer_;
    SvgArt art_;
    SpriteTextures sprites_;
    TextTextures texts_;
    Underlay underlay_;
    Letterbox box_;
    double realTime_ = 0;
    std::vector<Item> items_;
    std::vector<const Item*> visible_;
    std::vector<SDL_Rect> drawnRects_;
    std::vector<DrawnText> drawnTexts_;
    std::vector<DrawnPicture> drawnPictures_;
    const GameObject* textOwner_ = nullptr;
    const GameObject* pictureOwner_ = nullptr;
};

}  // namespace engine::sdl
