/*
 * Flattens the scene tree into one list of items per frame, from which each live camera filters,
 * sorts and draws its share. The list must be complete before the first camera runs, since the
 * sorted list holds pointers into it. Sprites, images, plates and particles all end in
 * DrawPicture, which works out a pixel rectangle and drops what cannot be seen before it asks for
 * a texture; texts go through DrawText. Owner pointers set around those calls decide which
 * drawings are recorded, and the rectangles of finished cameras tell a later underlay what lies
 * beneath it.
 */
#include "platform/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas_group.h"
#include "platform/drawing_components.h"
#include "platform/particle_system.h"
#include "platform/ray_collider.h"
#include "platform/rich_text.h"

namespace engine::sdl {

namespace {

// Clamping comes first because a value above 1 would wrap round in eight bits; 0.5 gives 127.5,
// rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The modulation stays on a texture until it is set again, so it has to be set before every copy,
// white included.
void Tint(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(texture, Byte(c.a));
}

// Looks at direct children only; a caption deeper in the tree does not count, nor does one on a
// child switched off.
bool HasCaptionChild(const GameObject& object) {
    for (const GameObject* child : object.children())
        if (child->activeSelf() && child->GetComponent<Text>()) return true;
    return false;
}

constexpr int kFlickersPerSecond = 15;
constexpr float kSmallestTextZoom = 0.66f;

}  // namespace

// art_ must stay declared ahead of sprites_, which is given it here: members are built in the
// order of declaration.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& artFolder)
    : renderer_(renderer), art_(artFolder), sprites_(renderer, art_), texts_(renderer) {}

void FrameRenderer::Draw(const Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::Fit(w, h);
    realTime_ = engine.realTime();
    sprites_.StartFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The items hold plain pointers into the scene, so none may outlive the frame. Emptying the
    // two drawn lists also restarts their common order at 0.
    items_.clear();
    drawnRects_.clear();
    drawnTexts_.clear();
    drawnPictures_.clear();
    for (const GameObject* root : engine.Roots()) Collect(*root);
    for (const Camera* camera : Camera::all())
        if (camera->isLive()) DrawCamera(*camera);
    // The last camera's clip would otherwise cut off whatever is drawn on this renderer next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// An inactive or destroyed object hides its whole subtree. Parents are collected before their
// children, so at equal order and depth a child lands on top of its parent.
void FrameRenderer::Collect(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    CollectComponents(object);
    for (const GameObject* child : object.children()) Collect(*child);
}

void FrameRenderer::CollectComponents(const GameObject& object) {
    bool hasSprite = false;
    const RayCollider* box = nullptr;
    const float z = object.position().z;
    auto add = [&](Kind kind, const Component* c, int order) {
        // The sequence is the item's index in the list, taken before it is added.
        items_.push_back({kind, c, &object, order, z, static_cast<std::uint32_t>(items_.size())});
    };
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
            hasSprite = true;
            add(Kind::Sprite, s, s->sortingOrder);
        } else if (const auto* i = dynamic_cast<const Image*>(c.get())) {
            hasSprite = true;
            add(Kind::Image, i, 0);
        } else if (const auto* t = dynamic_cast<const Text*>(c.get())) {
            add(Kind::Text, t, t->sortingOrder);
        } else if (const auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
            if (!p->particles().empty()) add(Kind::Particles, p, 0);
        } else if (const auto* r = dynamic_cast<const RayCollider*>(c.get()); r && !r->isSphere) {
            // With several boxes on one object the last enabled one gives the plate; spheres give
            // none.
            box = r;
        }
    }
    // Decided after the loop, because a sprite or image may come later among the components than
    // the box.
    if (box && !hasSprite && HasCaptionChild(object)) add(Kind::Plate, box, 0);
}

void FrameRenderer::DrawCamera(const Camera& camera) {
    const CameraView view(camera, box_);
    // A camera with an empty rectangle draws nothing and is not counted by DrawnUnder.
    if (view.clipWidth() <= 0 || view.clipHeight() <= 0) return;
    const SDL_Rect clip{view.clipX(), view.clipY(), view.clipWidth(), view.clipHeight()};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (underlay_) underlay_(*this, view);
    visible_.clear();
    for (const Item& item : items_)
        if (camera.cullingMask.Contains(item.object->layer)) visible_.push_back(&item);
    // Later items cover earlier ones. With (order, z) pairs, (0, 5) is drawn first, then (0, 2),
    // then (1, 9): depth matters only within the same sorting order.
    std::stable_sort(visible_.begin(), visible_.end(), [](const Item* a, const Item* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->z != b->z) return a->z > b->z;
        return a->sequence < b->sequence;
    });
    for (const Item* item : visible_) DrawItem(view, *item);
    // Added after the drawing, so an underlay that asks DrawnUnder does not find its own camera's
    // rectangle.
    drawnRects_.push_back(clip);
}

void FrameRenderer::DrawItem(const CameraView& view, const Item& item) {
    const GameObject& o = *item.object;
    const float groupAlpha = CanvasGroup::AlphaOf(o);
    switch (item.kind) {
        case Kind::Sprite: {
            // Fades a copy: the scene object is const here, and its own alpha must not shrink
            // further with each frame.
            SpriteRenderer faded = static_cast<const SpriteRenderer&>(*item.component);
            faded.color.a *= groupAlpha;
            // Set just for this call, so that plates, particles and pictures drawn by an underlay
            // stay out of drawnPictures.
            pictureOwner_ = &o;
            DrawSprite(view, o, faded);
            pictureOwner_ = nullptr;
            break;
        }
        case Kind::Image: {
            const auto& image = static_cast<const Image&>(*item.component);
            Color tint = image.color;
            tint.a *= groupAlpha;
            pictureOwner_ = &o;
            if (image.sprite)
                DrawPicture(view, image.sprite->name, o.position(), o.rotation(), o.lossyScale(), tint,
                            std::clamp(image.fillAmount, 0.0f, 1.0f));
            pictureOwner_ = nullptr;
            break;
        }
        case Kind::Text: {
            const auto& text = static_cast<const Text&>(*item.component);
            Color tint = text.color;
            tint.a *= groupAlpha;
            textOwner_ = &o;
            // The letter size follows the vertical scale and the room for the line the horizontal
            // one; fabs keeps both positive for mirrored objects.
            DrawText(view, text.text, o.position(), std::fabs(o.lossyScale().y), tint,
                     text.fitWidth * std::fabs(o.lossyScale().x));
            textOwner_ = nullptr;
            break;
        }
        case Kind::Plate:
            DrawPlate(view, o, *item.component);
            break;
        case Kind::Particles:
            DrawParticles(view, *item.component, groupAlpha);
            break;
    }
}

// Time is cut into slots of 1/15 s, and even slots show the firing picture: at 0.15 s, 2.25 is cut
// to 2 and it shows; at 0.10 s, 1.5 is cut to 1 and the plain one does. Without firing art the
// plain name is kept.
std::string FrameRenderer::PictureOf(const GameObject& object, const std::string& name) {
    const auto* animator = object.GetComponent<Animator>();
    if (!animator || !animator->GetBool("isGun")) return name;
    if (static_cast<long long>(realTime_ * kFlickersPerSecond) % 2 != 0) return name;
    const std::string firing = name + "_fire";
    return art_.Info(firing) ? firing : name;
}

void FrameRenderer::DrawSprite(const CameraView& view, const GameObject& object, const SpriteRenderer& sprite) {
    if (!sprite.sprite || sprite.sprite->name.empty()) return;
    DrawPicture(view, PictureOf(object, sprite.sprite->name), object.position(), object.rotation(), object.lossyScale(),
                sprite.color);
}

void FrameRenderer::DrawPlate(const CameraView& view, const GameObject& object, const Component& collider) {
    // The cast holds because CollectComponents makes plate items from a RayCollider alone.
    const auto& box = static_cast<const RayCollider&>(collider);
    const Vector3 s = object.lossyScale();
    DrawStretched(view, "ui/plate", object.TransformPoint(box.center), object.rotation(), box.size.x * s.x,
                  box.size.y * s.y, Color::White());
}

void FrameRenderer::DrawParticles(const CameraView& view, const Component& component, float groupAlpha) {
    const auto& system = static_cast<const ParticleSystem&>(component);
    if (!system.sprite || system.sprite->name.empty()) return;
    // Particles take their size from the system alone; the object's scale and rotation play no
    // part.
    const Vector3 scale{system.size, system.size, 1};
    for (const ParticleSystem::Particle& p : system.particles()) {
        Color tint = system.ColorAt(p);
        tint.a *= groupAlpha;
        DrawPicture(view, system.sprite->name, p.position, 0, scale, tint);
    }
}

void FrameRenderer::DrawPicture(const CameraView& view, const std::string& name, const Vector3& position,
                                float rotation, const Vector3& scale, const Color& tint, float fill) {
    const ArtInfo* info = art_.Info(name);
    if (!info || tint.a <= 0 || fill <= 0) return;
    // A picture 200 pixels wide at scale 0.5 is 1 unit wide, which at 120 output pixels per unit
    // becomes 120 pixels. The sign of the scale is dropped here and comes back as a flip.
    const float worldW = info->width / kPixelsPerUnit * std::fabs(scale.x);
    const float worldH = info->height / kPixelsPerUnit * std::fabs(scale.y);
    if (!view.Sees(position, std::max(worldW, worldH))) return;
    // Whole pixels: the software renderer cuts fractions off, so a 400-pixel picture drawn at 399.99
    // would be stretched to 399 pixels, slowly and blurred, instead of copied as it is.
    const float w = std::round(worldW * view.pixelsPerUnit()), h = std::round(worldH * view.pixelsPerUnit());
    if (w < 1 || h < 1) return;
    const PixelPoint at = view.ToOutput(position);
    // pivotY counts upwards from the bottom edge, output pixels downwards from the top: a pivot of
    // 0.25 on an 80-pixel height lies 60 pixels down.
    const float px = info->pivotX * w, py = (1 - info->pivotY) * h;
    const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // The pivot is taken from the full width, so a partly filled picture keeps its left edge and
    // loses its right part.
    const SDL_FRect target{std::round(at.x - px), std::round(at.y - py), std::round(w * fill), h};
    // A picture wholly outside the camera's rectangle (a closed panel waiting below the screen)
    // costs nothing; turned ones are left to the clip, as their corners swing out.
    const bool turned = flip != 0 || std::fabs(std::remainder(rotation, 360.0f)) >= 0.01f;
    // Touching an edge counts as outside, since a rectangle that starts where the clip ends covers
    // none of its pixels.
    if (!turned && (target.x >= static_cast<float>(view.clipX() + view.clipWidth()) ||
                    target.y >= static_cast<float>(view.clipY() + view.clipHeight()) ||
                    target.x + target.w <= static_cast<float>(view.clipX()) ||
                    target.y + target.h <= static_cast<float>(view.clipY())))
        return;
    SDL_Texture* texture = sprites_.Get(name, w, h);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Cut in the texture's own pixels by the same share as the target, so a fill of 0.25 shows the
    // left quarter unsqueezed; at least one column is kept.
    const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill))), th};
    // Measured from the target's top left corner, as SDL expects. SDL turns clockwise, hence the
    // negated angle below.
    const SDL_FPoint pivot{px, py};
    Tint(texture, tint);
    if (pictureOwner_)
        drawnPictures_.push_back({pictureOwner_,
                                  {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                                   static_cast<int>(target.h)},
                                  DrawnCount()});
    // Turning costs the software renderer dearly; most pictures do not turn.
    if (!turned)
        SDL_RenderCopyF(renderer_, texture, &source, &target);
    else
        SDL_RenderCopyExF(renderer_, texture, &source, &target, -rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void FrameRenderer::DrawStretched(const CameraView& view, const std::string& name, const Vector3& centre,
                                  float rotation, float width, float height, const Color& tint) {
    const ArtInfo* info = art_.Info(name);
    if (!info) return;
    // Undoes the picture's natural size: to cover 2 units with a 50-pixel picture the scale is 2 *
    // 100 / 50 = 4, and DrawPicture gets back 50 / 100 * 4 = 2.
    DrawPicture(view, name, centre, rotation,
                {width * kPixelsPerUnit / info->width, height * kPixelsPerUnit / info->height, 1}, tint);
}

void FrameRenderer::DrawText(const CameraView& view, const std::string& text, const Vector3& position, float scale,
                             const Color& tint, float fitWidth) {
    if (text.empty() || tint.a <= 0 || !view.Sees(position, 3)) return;
    // The size is settled on the line without its tags; the coloured runs are then fetched at that
    // one size.
    const std::vector<TextRun> runs = SplitColorTags(text);
    std::string plain;
    for (const TextRun& run : runs) plain += run.text;
    if (plain.empty()) return;
    // A camera that shows the world smaller shows its texts somewhat smaller too, down to two thirds.
    const float zoom = std::clamp(view.pixelsPerUnit() / view.outputScale() / kPixelsPerUnit, kSmallestTextZoom, 1.0f);
    // With an output scale of 1.5 and 75 pixels per unit, the zoom of 0.5 is raised to 0.66, and
    // scale 1 gives 16 * 0.66 * 1.5 = 15.84, so 16. The lower bound of 6 does not bind the fitting
    // below, which may go down to 1.
    int size = std::clamp(static_cast<int>(std::lround(kTextPixels * scale * zoom * view.outputScale())), 6, 160);
    TextTexture t = texts_.Get(plain, size);
    if (!t.texture) return;
    const float room = fitWidth * view.pixelsPerUnit();
    // Letters do not grow quite in step with the size, so shrink until the line fits.
    while (fitWidth > 0 && static_cast<float>(t.width) > room && size > 1) {
        // A 300-pixel line at size 30 with room for 200 goes to size 20. Each turn takes off at
        // least 1, so the loop ends even where the proportion alone would leave the size
        // unchanged.
        size = std::max(1, std::min(size - 1, static_cast<int>(static_cast<float>(size) * room / static_cast<float>(t.width))));
        t = texts_.Get(plain, size);
        if (!t.texture) return;
    }
    std::vector<TextTexture> pieces;
    int width = 0;
    for (const TextRun& run : runs) {
        pieces.push_back(runs.size() == 1 ? t : texts_.Get(run.text, size));
        // The pieces' own widths are summed for centring, as letters rendered apart need not add
        // up to the width of the whole line.
        width += pieces.back().width;
    }
    const PixelPoint at = view.ToOutput(position);
    const float left = std::round(at.x - static_cast<float>(width) / 2);
    const float top = std::round(at.y - static_cast<float>(t.height) / 2);
    float x = left;
    // Coloured pieces go side by side, the line centred as a whole.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!pieces[i].texture) continue;
        const SDL_FRect target{x, top, static_cast<float>(pieces[i].width), static_cast<float>(pieces[i].height)};
        // A run's own colour replaces the text's, but is still multiplied by the text's alpha, so
        // coloured words fade along with their group.
        Color colour = runs[i].color.value_or(tint);
        colour.a *= tint.a;
        Tint(pieces[i].texture, colour);
        SDL_RenderCopyF(renderer_, pieces[i].texture, nullptr, &target);
        x += static_cast<float>(pieces[i].width);
    }
    // Texts drawn directly, as from an underlay, have no owner and are not recorded.
    if (textOwner_)
        drawnTexts_.push_back(
            {textOwner_, {static_cast<int>(left), static_cast<int>(top), width, t.height}, size, DrawnCount()});
}

void FrameRenderer::FillTriangles(const std::vector<SDL_Vertex>& vertices) {
    // SDL gets no index list, so the vertices are read in threes in the order given, each with its
    // own colour.
    if (!vertices.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Read before the new entry is added, so the first drawing gets 0, and a text after two pictures
// gets 2.
int FrameRenderer::DrawnCount() const { return static_cast<int>(drawnTexts_.size() + drawnPictures_.size()); }

bool FrameRenderer::DrawnUnder(const CameraView& view) const {
    const SDL_Rect clip{view.clipX(), view.clipY(), view.clipWidth(), view.clipHeight()};
    // Rectangles that merely share an edge do not intersect: two cameras side by side, one ending
    // at x 400 and the other starting there, do not count as overlapping.
    return std::any_of(drawnRects_.begin(), drawnRects_.end(),
                       [&](const SDL_Rect& drawn) { return SDL_HasIntersection(&drawn, &clip) == SDL_TRUE; });
}

}  // namespace engine::sdl
