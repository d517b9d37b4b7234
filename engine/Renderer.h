#pragma once
// Draws a World's scene into any SDL renderer.
//
// The camera is centred on (0, 0), kViewHeight world units tall and 16:9 wide, y up; draw() maps
// that view onto the given output rectangle (letterboxing is the window host's business).
// Active, non-template objects are drawn back to front: world sprites and particles first, UI
// (objects with an Image, Text or Button, and sprites and particles flagged `drawWithUi`) on
// top; within a layer by SceneObject::order, then by creation (a child never under its parent).
// The per-frame path reuses its buffers: a steady scene draws without heap allocations.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/PreparedTextures.h"
#include "engine/SpriteCache.h"
#include "engine/TextTextures.h"
#include "engine/Ui.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;

namespace engine {

class DrawList;
class World;
class SceneObject;
class SpriteRenderer;
class ParticleSystem;
class TtfTextService;

class Renderer {
public:
    static constexpr float kViewHeight = 20.0f;
    static constexpr float kViewWidth = kViewHeight * 16.0f / 9.0f;
    // The art is made for a view this many pixels high: a picture whose drawn size is not known
    // is held at the share of its pixels that the current view's height is of this.
    static constexpr float kArtViewPixels = 1080.0f;

    struct Viewport {
        int x = 0, y = 0, w = 0, h = 0;  // w or h 0: the whole output
    };

    Renderer(SDL_Renderer* target, TtfTextService& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the viewport to `background` and draws the scene into it.
    void draw(World& world, Viewport viewport, Color background);
    // The whole output, on black.
    void draw(World& world);

    // Whether the target keeps its pixels from one draw() to the next, with nothing else
    // drawing into the view in between (a software renderer's window framebuffer, a canvas
    // drawn every frame). Then a frame draws again only the parts of the view where it differs
    // from the last one drawn (everything after a scene change, a new view or output size, or
    // pictures made again). Off by default: every frame draws the whole view.
    void setKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
    // Whether every draw() holds only the pictures it shows: those an earlier frame of the same
    // scene showed and this one does not (a page of a menu left, a window closed) go first, as
    // at a scene change. For a target drawn now and then (a headless run's screenshots), where
    // decoding a picture again costs less than holding it in between. Off by default: a scene
    // keeps its pictures until the next one.
    void setHoldsOnlyShownPictures(bool only) { onlyShownPictures_ = only; }
    // The target's pixels are no longer what the last draw() left (a window exposed, resized,
    // its framebuffer made again): the next frame draws the whole view.
    void forgetPixels() { pixelsKnown_ = false; }
    // How the last frame was drawn: the share of the view's pixels drawn again (1 for all).
    float lastDrawnShare() const { return lastDrawnShare_; }

    SpriteCache& sprites() { return sprites_; }

private:
    struct DrawItem {
        SceneObject* object;
        int layer;
        int order;
        uint64_t sequence;
        int depth;
    };
    // A rectangle of the scene: centre, rotation (degrees, counter-clockwise), half size.
    struct Box {
        Vec2 centre;
        float rotation;
        Vec2 half;
        bool flipH, flipV;
    };

    void collect(World& world);
    // Clears the view to the background if it is not cleared yet, unless `opaque` (what is
    // about to be painted without blending, or nullptr) covers the whole view.
    void clearUnlessCovered(const SDL_Rect* opaque);
    void startScene();
    void holdOnlyShownPictures();
    DrawList& list() { return *lists_[1 - drawn_]; }
    void drawObject(SceneObject& o);
    void drawBox(const Box& box, const SpriteTexture* sprite, Color tint, float fill,
                 FillMethod method);
    void drawRadial(const Box& box, const SpriteTexture* sprite, Color tint, float fill);
    // Triangles (centre, p[i], p[i+1]) of local points of `box`.
    void drawFan(const Box& box, const SpriteTexture* sprite, Color tint, const Vec2* points,
                 int count);
    // Copies `src` of the picture into the pixel rectangle, unrotated; through a prepared copy
    // when the software renderer would scale, tint or mirror it slowly.
    void blit(const SpriteTexture& sprite, const SDL_Rect& src, const SDL_FRect& dst, Color tint,
              bool flipH, bool flipV);
    // A turned picture prepared once (see PreparedTextures::Request), where its picture goes.
    struct Turned {
        SDL_Texture* texture = nullptr;
        PixelRect visible;
        int x = 0, y = 0;
    };
    bool turned(const SpriteTexture& sprite, const SDL_Rect& src, const SDL_FRect& dst, SDL_FPoint pivot,
                float angle, bool flipH, bool flipV, Turned& out);
    void drawParticles(const SceneObject& o, const ParticleSystem& p);
    void drawText(const SceneObject& o, Text& t);
    Box boxOf(const SceneObject& o, Vec2 size, bool flipX) const;
    Box spriteBox(const SceneObject& o, const SpriteRenderer& sprite, Vec2 size) const;
    // Whole pixels on the target, a full-view picture's edges on the view's.
    SDL_Rect onScreen(const SDL_FRect& r) const;
    // The pixels a picture filling `box` is drawn at (the size its cache holds it at).
    PixelSize drawnSize(const Box& box) const;
    PixelSize spriteDrawnSize(const SceneObject& o, const SpriteRenderer& sprite) const;
    PixelSize particleDrawnSize(const SceneObject& o, const ParticleSystem& ps) const;
    // What the collected objects draw, at the sizes they draw it (into scenePictures_).
    void wantScenePictures();
    // Decodes again the pictures drawn larger than they are held; whether any were.
    bool growPictures();
    // The picture for `path`, held at least at `drawn` pixels (near enough).
    const SpriteTexture& picture(std::string_view path, PixelSize drawn);

    float toPixelX(float x) const { return view_.x + (x + kViewWidth * 0.5f) * pixelsPerUnitX_; }
    float toPixelY(float y) const { return view_.y + (kViewHeight * 0.5f - y) * pixelsPerUnitY_; }

    SDL_Renderer* target_;
    TtfTextService& fonts_;
    SpriteCache sprites_;
    TextTextures lines_;
    PreparedTextures prepared_;
    uint64_t sceneLoadsSeen_ = 0;
    SpriteTexture softDot_;
    std::vector<DrawItem> items_;
    std::vector<SpriteCache::Wanted> scenePictures_;
    // The list last drawn (lists_[drawn_]) and the one being recorded.
    std::unique_ptr<DrawList> lists_[2];
    int drawn_ = 0;
    std::vector<SDL_Rect> damage_;
    bool keepsPixels_ = false;
    bool onlyShownPictures_ = false;
    bool pixelsKnown_ = false;
    int outputW_ = 0, outputH_ = 0;  // the target's size at the last draw
    // Commands of this frame already drawn: those recorded before a picture had to be made
    // again in the middle of the frame.
    size_t drawnEarly_ = 0;
    float lastDrawnShare_ = 1.0f;
    Viewport view_;
    Color background_;
    bool clearPending_ = false;
    Viewport sizedFor_;  // the view the pictures were last sized for
    float pixelsPerUnitX_ = 1.0f, pixelsPerUnitY_ = 1.0f;
};

}  // namespace engine
