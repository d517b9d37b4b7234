#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/DrawList.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TtfTextService.h"
#include "engine/World.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

constexpr SDL_Color kUnmodulated{255, 255, 255, 255};
SDL_FRect toF(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// A white dot whose alpha falls off smoothly from the centre: the default particle.
SpriteTexture makeSoftDot(SDL_Renderer* r) {
    constexpr int kSize = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = 1.0f - d * d * (3 - 2 * d);
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, channel(a));
        }
    return SpriteCache::makeSprite(r, s);
}

uint32_t packed(SDL_Color c) {
    return uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a;
}

// Whole pixels, edge by edge, so that neighbouring pictures neither gap nor overlap.
SDL_Rect pixelRect(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
            static_cast<int>(std::lround(r.y + r.h)) - y0};
}

// Pictures laid out to fill the view ("about 35.6 wide") end a pixel or so past its edges.
// Drawn there they would be scaled every frame, and SDL's software renderer scales a picture
// that crosses the target's edge through a temporary copy the size of the screen. Edges that
// close to both of the view's own are put on them: a full-view picture is drawn at exactly the
// view's size. (0.2% of the view: 4 pixels at 1920, never a visible change of size.)
void snapSpan(int& start, int& length, int viewStart, int viewLength) {
    const int tolerance = std::max(1, viewLength / 500);
    const int end = start + length, viewEnd = viewStart + viewLength;
    if (std::abs(start - viewStart) > tolerance || std::abs(end - viewEnd) > tolerance) return;
    start = viewStart;
    length = viewLength;
}

// The tint a button gives its picture: dimmed while disabled, darker while held.
Color buttonTint(const Button* b) {
    if (!b || !b->enabled) return Color::white();
    if (!b->interactable) return b->disabledTint;
    if (b->isPressed()) return b->pressedTint;
    return Color::white();
}
}  // namespace

Renderer::Renderer(SDL_Renderer* target, TtfTextService& fonts)
    : target_(target), fonts_(fonts), sprites_(target), lines_(target), prepared_(target),
      softDot_(makeSoftDot(target)) {
    items_.reserve(512);
    for (auto& l : lists_) l = std::make_unique<DrawList>();
}

Renderer::~Renderer() {
    SpriteCache::release(softDot_);
}

void Renderer::draw(World& world) { draw(world, Viewport{}, Color{0, 0, 0, 1}); }

// A frame is recorded first (what it draws, in order), then drawn: all of it, or where it
// differs from the frame drawn before into the same pixels.
void Renderer::draw(World& world, Viewport viewport, Color background) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target_, &outW, &outH);
    if (viewport.w <= 0 || viewport.h <= 0) viewport = {0, 0, outW, outH};
    view_ = viewport;
    pixelsPerUnitX_ = view_.w / kViewWidth;
    pixelsPerUnitY_ = view_.h / kViewHeight;
    sprites_.setDefaultScale(static_cast<float>(view_.h) / kArtViewPixels);
    background_ = background;
    bool everything = !keepsPixels_ || !pixelsKnown_ || outW != outputW_ || outH != outputH_;

    prepared_.nextFrame();
    lines_.nextFrame();
    const uint64_t dropsBefore = prepared_.recentDrops() + lines_.recentDrops();
    collect(world);
    if (world.sceneLoads() != sceneLoadsSeen_) {
        sceneLoadsSeen_ = world.sceneLoads();
        startScene();
        everything = true;
    } else if (onlyShownPictures_) {
        holdOnlyShownPictures();
    } else if (view_.w != sizedFor_.w || view_.h != sizedFor_.h) {
        // A resized view: every picture drawn larger now is decoded again together.
        wantScenePictures();
        sprites_.loadAll(scenePictures_);
    }
    sizedFor_ = view_;
    if (growPictures()) everything = true;
    list().start({view_.x, view_.y, view_.w, view_.h});
    clearPending_ = true;
    drawnEarly_ = 0;
    for (const DrawItem& item : items_) drawObject(*item.object);
    clearUnlessCovered(nullptr);
    if (drawnEarly_ > 0) everything = true;
    // A picture of the last frame that went may have left its address to a new one.
    if (prepared_.recentDrops() + lines_.recentDrops() != dropsBefore) everything = true;

    const DrawList& now = list();
    constexpr float kMostDamage = 0.6f;  // above this, drawing everything costs about the same
    if (!everything && now.damageSince(*lists_[drawn_], damage_, kMostDamage)) {
        long long drawnPixels = 0;
        for (const SDL_Rect& r : damage_) {
            now.run(target_, r);
            drawnPixels += static_cast<long long>(r.w) * r.h;
        }
        lastDrawnShare_ = static_cast<float>(static_cast<double>(drawnPixels) /
                                             (static_cast<double>(view_.w) * view_.h));
    } else {
        now.run(target_, now.area(), drawnEarly_);
        lastDrawnShare_ = 1.0f;
    }
    SDL_RenderSetClipRect(target_, nullptr);
    drawn_ = 1 - drawn_;
    // Commands drawn before pictures were made again name textures that are gone: the next
    // frame cannot be told apart from this one by them.
    pixelsKnown_ = drawnEarly_ == 0;
    outputW_ = outW;
    outputH_ = outH;
}

// The view is cleared just before the first thing is painted, unless that thing paints every
// pixel of the view without blending (a full-view background): clearing the screen under it
// costs nearly as much as drawing it, and nothing of the clear would show.
void Renderer::clearUnlessCovered(const SDL_Rect* opaque) {
    if (!clearPending_) return;
    clearPending_ = false;
    if (opaque && opaque->x <= view_.x && opaque->y <= view_.y &&
        opaque->x + opaque->w >= view_.x + view_.w && opaque->y + opaque->h >= view_.y + view_.h)
        return;
    list().fill({view_.x, view_.y, view_.w, view_.h}, toSdl(background_), SDL_BLENDMODE_NONE);
}

// A new scene's first frame: the pictures only the old scene showed go before the new ones
// come (the two scenes' pictures are never held at once), and what the frame shows is decoded
// together, on worker threads.
void Renderer::startScene() {
    wantScenePictures();
    sprites_.clearUseMarks();
    for (const SpriteCache::Wanted& w : scenePictures_) sprites_.markUsed(w.path);
    prepared_.clear();  // before their source pictures go
    sprites_.evictUnused();
    sprites_.loadAll(scenePictures_);
}

// The pictures this frame does not show go, with the copies made from them; the rest stay as
// they are held (a picture is not decoded again at another size), and one that went comes back
// when it is drawn, as it was held, so what the frame draws is what it would have drawn.
void Renderer::holdOnlyShownPictures() {
    wantScenePictures();
    sprites_.clearUseMarks();
    for (const SpriteCache::Wanted& w : scenePictures_) sprites_.markUsed(w.path);
    for (SDL_Texture* gone : sprites_.unusedTextures()) prepared_.dropCopiesOf(gone);
    sprites_.letGoUnused();
}

void Renderer::wantScenePictures() {
    scenePictures_.clear();
    for (const DrawItem& item : items_) {
        const SceneObject& o = *item.object;
        const Drawables& d = o.drawables();
        if (d.sprite && d.sprite->enabled && !d.sprite->sprite.empty())
            scenePictures_.push_back({d.sprite->sprite, spriteDrawnSize(o, *d.sprite)});
        if (d.image && d.image->enabled && !d.image->sprite.empty())
            scenePictures_.push_back({d.image->sprite, drawnSize(boxOf(o, d.image->size, false))});
        if (d.particles && d.particles->enabled && !d.particles->sprite.empty())
            scenePictures_.push_back({d.particles->sprite, particleDrawnSize(o, *d.particles)});
    }
}

bool Renderer::growPictures() {
    if (!sprites_.wantsBigger()) return false;
    prepared_.clear();  // before their source pictures go
    sprites_.growBigger();
    return true;
}

// A picture drawn clearly larger than it is held is decoded again before it is drawn, so no
// frame (a screenshot, the first frame of a pop-up) shows it blurred.
const SpriteTexture& Renderer::picture(std::string_view path, PixelSize drawn) {
    const SpriteTexture& tex = sprites_.get(path, drawn);
    if (!sprites_.wantsBigger()) return tex;
    // What the frame recorded so far is drawn while its pictures are still there.
    list().run(target_, list().area(), drawnEarly_);
    drawnEarly_ = list().size();
    growPictures();
    return sprites_.get(path, drawn);
}

PixelSize Renderer::drawnSize(const Box& box) const {
    const float w = box.half.x * 2 * pixelsPerUnitX_, h = box.half.y * 2 * pixelsPerUnitY_;
    const SDL_Rect px = onScreen({toPixelX(box.centre.x) - w * 0.5f, toPixelY(box.centre.y) - h * 0.5f, w, h});
    return {px.w, px.h};
}

// A sprite at its picture's own size is known in pixels once the picture is loaded.
PixelSize Renderer::spriteDrawnSize(const SceneObject& o, const SpriteRenderer& sprite) const {
    if (sprite.size.x == 0 && sprite.size.y == 0) return {};
    return drawnSize(spriteBox(o, sprite, sprite.size));
}

Renderer::Box Renderer::spriteBox(const SceneObject& o, const SpriteRenderer& sprite, Vec2 size) const {
    Box box = boxOf(o, size, sprite.flipX);
    box.centre = box.centre + sprite.offset;
    return box;
}

// The largest a particle is drawn: a new one.
PixelSize Renderer::particleDrawnSize(const SceneObject& o, const ParticleSystem& ps) const {
    const int side = static_cast<int>(std::lround(ps.size * std::abs(o.lossyScale().x) * pixelsPerUnitY_));
    return {side, side};
}

SDL_Rect Renderer::onScreen(const SDL_FRect& r) const {
    SDL_Rect px = pixelRect(r);
    snapSpan(px.x, px.w, view_.x, view_.w);
    snapSpan(px.y, px.h, view_.y, view_.h);
    return px;
}

void Renderer::collect(World& world) {
    items_.clear();
    world.forEachObject([this](SceneObject& o) {
        if (!o.activeInHierarchy() || !o.drawables().any()) return;
        // A child made before its parent (reparented later) still draws over it.
        uint64_t sequence = 0;
        int depth = 0;
        for (const SceneObject* p = &o; p; p = p->parent(), ++depth)
            sequence = std::max(sequence, p->creationSequence());
        const Drawables& d = o.drawables();
        const bool ui =
            d.ui() || (d.particles && d.particles->drawWithUi) || (d.sprite && d.sprite->drawWithUi);
        items_.push_back({&o, ui ? 1 : 0, o.order, sequence, depth});
    });
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.sequence != b.sequence) return a.sequence < b.sequence;
        return a.depth < b.depth;
    });
}

void Renderer::drawObject(SceneObject& o) {
    const Drawables& d = o.drawables();
    const Button* button = d.button;
    const Color tint = buttonTint(button);
    const SpriteRenderer* sprite = d.sprite;
    if (sprite && sprite->enabled) {
        const bool natural = sprite->size.x == 0 && sprite->size.y == 0;
        const Vec2 size = natural ? sprites_.get(sprite->sprite).naturalSize() : sprite->size;
        const Box box = spriteBox(o, *sprite, size);
        const SpriteTexture& tex = picture(sprite->sprite, drawnSize(box));
        drawBox(box, &tex, sprite->color * tint, 1.0f, FillMethod::Horizontal);
    }
    const Image* image = d.image;
    if (image && image->enabled) {
        const Box box = boxOf(o, image->size, false);
        const SpriteTexture* tex = image->sprite.empty() ? nullptr : &picture(image->sprite, drawnSize(box));
        drawBox(box, tex, image->color * tint, image->fillAmount, image->fillMethod);
    } else if (button && button->enabled && !sprite) {
        drawBox(boxOf(o, button->size, false), nullptr, Color{0.9f, 0.9f, 0.9f, 1} * tint, 1.0f,
                FillMethod::Horizontal);
    }
    if (d.particles && d.particles->enabled) drawParticles(o, *d.particles);
    if (d.text && d.text->enabled) drawText(o, *d.text);
}

Renderer::Box Renderer::boxOf(const SceneObject& o, Vec2 size, bool flipX) const {
    const Vec2 s = o.lossyScale();
    const Vec2 full{size.x * s.x, size.y * s.y};
    return {o.position(), o.rotation(), {std::abs(full.x) * 0.5f, std::abs(full.y) * 0.5f},
            flipX != (full.x < 0), full.y < 0};
}

void Renderer::drawBox(const Box& box, const SpriteTexture* sprite, Color tint, float fill,
                       FillMethod method) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0.0f || tint.a <= 0.0f || box.half.x <= 0 || box.half.y <= 0) return;
    if (method == FillMethod::Radial && fill < 1.0f) return drawRadial(box, sprite, tint, fill);
    const float fx = method == FillMethod::Horizontal ? fill : 1.0f;
    const float fy = method == FillMethod::Vertical ? fill : 1.0f;
    const float cx = toPixelX(box.centre.x), cy = toPixelY(box.centre.y);
    const float w = box.half.x * 2 * pixelsPerUnitX_, h = box.half.y * 2 * pixelsPerUnitY_;
    // The kept part: from the left, from the bottom.
    const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f + h * (1 - fy), w * fx, h * fy};
    if (!sprite || !sprite->texture) {
        if (box.rotation != 0.0f) {
            const Vec2 l = {-box.half.x, -box.half.y}, r = {-box.half.x + box.half.x * 2 * fx,
                                                           -box.half.y + box.half.y * 2 * fy};
            const std::array<Vec2, 6> quad{Vec2{(l.x + r.x) / 2, (l.y + r.y) / 2}, Vec2{l.x, l.y},
                                           Vec2{r.x, l.y}, Vec2{r.x, r.y}, Vec2{l.x, r.y},
                                           Vec2{l.x, l.y}};
            return drawFan(box, nullptr, tint, quad.data(), 6);
        }
        // A plain fill, blended when see-through. (A stretched white picture once drew no
        // full-screen dim at all in a headless screenshot.)
        const SDL_Color c = toSdl(tint);
        const SDL_Rect px = pixelRect(dst);
        clearUnlessCovered(c.a == 255 ? &px : nullptr);
        list().fill(px, c, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        return;
    }
    const int tw = sprite->width, th = sprite->height;
    const SDL_Rect src{box.flipH ? static_cast<int>(std::lround(tw * (1 - fx))) : 0,
                       box.flipV ? 0 : static_cast<int>(std::lround(th * (1 - fy))),
                       static_cast<int>(std::lround(tw * fx)), static_cast<int>(std::lround(th * fy))};
    if (src.w <= 0 || src.h <= 0) return;
    if (box.rotation == 0.0f) return blit(*sprite, src, dst, tint, box.flipH, box.flipV);
    clearUnlessCovered(nullptr);
    const SDL_FPoint pivot{cx - dst.x, cy - dst.y};
    Turned t;
    if (turned(*sprite, src, dst, pivot, -box.rotation, box.flipH, box.flipV, t)) {
        const SDL_Rect from{t.visible.x, t.visible.y, t.visible.w, t.visible.h};
        if (from.w > 0 && from.h > 0)
            list().copy(t.texture, &from, toF({t.x + from.x, t.y + from.y, from.w, from.h}), toSdl(tint),
                        SDL_BLENDMODE_BLEND);
        return;
    }
    const int flip = (box.flipH ? SDL_FLIP_HORIZONTAL : 0) | (box.flipV ? SDL_FLIP_VERTICAL : 0);
    list().copy(sprite->texture, &src, dst, toSdl(tint), SDL_BLENDMODE_BLEND, -box.rotation, &pivot,
                static_cast<SDL_RendererFlip>(flip));
}

// A picture turned the same way frame after frame is turned once: the software renderer turns
// it into a picture of its own on every draw, then blends that. The copy is tinted as it is
// blended, as SDL tints the turned picture.
bool Renderer::turned(const SpriteTexture& sprite, const SDL_Rect& src, const SDL_FRect& dst, SDL_FPoint pivot,
                       float angle, bool flipH, bool flipV, Turned& out) {
    // Whole pixels are cut towards zero: kept the same in the copy's own picture only where
    // the destination does not start left of or above the target.
    if (!sprite.readable || dst.x < 0 || dst.y < 0 || dst.x > 16000 || dst.y > 16000) return false;
    const SDL_Rect bounds = DrawList::turnedBounds(dst, angle, &pivot);
    const float left = std::floor(dst.x), top = std::floor(dst.y);
    const int x0 = std::min(bounds.x, static_cast<int>(left)), y0 = std::min(bounds.y, static_cast<int>(top));
    const int x1 = std::max(bounds.x + bounds.w, static_cast<int>(std::ceil(dst.x + dst.w)) + 1);
    const int y1 = std::max(bounds.y + bounds.h, static_cast<int>(std::ceil(dst.y + dst.h)) + 1);
    if (x1 - x0 > 4096 || y1 - y0 > 4096) return false;
    PreparedTextures::Request request{sprite.texture, static_cast<int16_t>(src.x), static_cast<int16_t>(src.y),
                                      static_cast<int16_t>(src.w), static_cast<int16_t>(src.h),
                                      static_cast<int16_t>(x1 - x0), static_cast<int16_t>(y1 - y0), 0xFFFFFFFFu, flipH, flipV};
    request.angle = angle;
    request.pivotX = pivot.x;
    request.pivotY = pivot.y;
    request.fracX = dst.x - left;
    request.fracY = dst.y - top;
    request.turnedW = dst.w;
    request.turnedH = dst.h;
    request.atX = static_cast<int16_t>(static_cast<int>(left) - x0);
    request.atY = static_cast<int16_t>(static_cast<int>(top) - y0);
    const PreparedTextures::Prepared* p = prepared_.get(request);
    if (!p) return false;
    out = {p->texture, p->visible, x0, y0};
    return true;
}

void Renderer::blit(const SpriteTexture& sprite, const SDL_Rect& src, const SDL_FRect& dst,
                    Color tint, bool flipH, bool flipV) {
    const SDL_Rect px = onScreen(dst);
    if (px.w <= 0 || px.h <= 0 || !sprite.texture) return;
    const SDL_Color c = toSdl(tint);
    const bool blend = !sprite.opaque || c.a < 255;
    const bool tinted = packed(c) != 0xFFFFFFFFu;
    const bool scaled = px.w != src.w || px.h != src.h;
    clearUnlessCovered(blend ? nullptr : &px);
    // Blending is most of a software frame's cost: opaque pictures (backgrounds) skip it, and
    // whatever SDL would scale, tint or mirror on every frame is drawn from a prepared copy.
    if (tinted || flipH || flipV || scaled) {
        const PreparedTextures::Request request{
            sprite.readable ? sprite.texture : nullptr, static_cast<int16_t>(src.x), static_cast<int16_t>(src.y),
            static_cast<int16_t>(src.w), static_cast<int16_t>(src.h), static_cast<int16_t>(px.w),
            static_cast<int16_t>(px.h), packed(c), flipH, flipV};
        if (const PreparedTextures::Prepared* p = prepared_.get(request)) {
            if (!blend) {
                list().copy(p->texture, nullptr, toF(px), kUnmodulated, SDL_BLENDMODE_NONE);
                return;
            }
            const SDL_Rect from{p->visible.x, p->visible.y, p->visible.w, p->visible.h};
            const SDL_Rect to{px.x + from.x, px.y + from.y, from.w, from.h};
            if (from.w > 0 && from.h > 0) list().copy(p->texture, &from, toF(to), kUnmodulated, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    const int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && blend && !scaled && sprite.readable) {
        // Copied pixel for pixel: only the part of `src` that has anything to show.
        const PixelRect& v = sprite.visible;
        const int x0 = std::max(src.x, v.x), y0 = std::max(src.y, v.y);
        const int x1 = std::min(src.x + src.w, v.x + v.w), y1 = std::min(src.y + src.h, v.y + v.h);
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
        const SDL_Rect to{px.x + x0 - src.x, px.y + y0 - src.y, from.w, from.h};
        list().copy(sprite.texture, &from, toF(to), c, mode);
    } else {
        list().copy(sprite.texture, &src, toF(px), c, mode, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

// Clockwise from the top: the fan runs from the top edge's middle through the box's corners
// that the fill has passed, to the point where the fill ends.
void Renderer::drawRadial(const Box& box, const SpriteTexture* sprite, Color tint, float fill) {
    const float end = fill * 2 * kPi;
    const float corner = std::atan2(box.half.x, box.half.y);
    const std::array<float, 4> corners{corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    auto edgePoint = [&](float angle) {
        const Vec2 d{std::sin(angle), std::cos(angle)};
        const float t = std::min(std::abs(d.x) > 1e-6f ? box.half.x / std::abs(d.x) : 1e9f,
                                 std::abs(d.y) > 1e-6f ? box.half.y / std::abs(d.y) : 1e9f);
        return d * t;
    };
    std::array<Vec2, 7> points{};
    int n = 0;
    points[n++] = {0, 0};
    points[n++] = edgePoint(0.0f);
    for (float a : corners)
        if (a < end) points[n++] = edgePoint(a);
    points[n++] = edgePoint(end);
    drawFan(box, sprite, tint, points.data(), n);
}

void Renderer::drawFan(const Box& box, const SpriteTexture* sprite, Color tint, const Vec2* points,
                       int count) {
    if (count < 3) return;
    clearUnlessCovered(nullptr);
    const SDL_Color c = toSdl(tint);
    std::array<SDL_Vertex, 8> v{};
    count = std::min(count, static_cast<int>(v.size()));
    for (int i = 0; i < count; ++i) {
        const Vec2 p = box.centre + rotated(points[i], box.rotation);
        float u = (points[i].x / box.half.x + 1) * 0.5f, w = (1 - points[i].y / box.half.y) * 0.5f;
        if (box.flipH) u = 1 - u;
        if (box.flipV) w = 1 - w;
        v[i] = {{toPixelX(p.x), toPixelY(p.y)}, c, {u, w}};
    }
    std::array<int, 3 * 6> indices{};
    int k = 0;
    for (int i = 1; i + 1 < count && k + 3 <= static_cast<int>(indices.size()); ++i) {
        indices[k++] = 0;
        indices[k++] = i;
        indices[k++] = i + 1;
    }
    list().geometry(sprite ? sprite->texture : nullptr, v.data(), count, indices.data(), k);
}

void Renderer::drawParticles(const SceneObject& o, const ParticleSystem& ps) {
    const SpriteTexture& tex = ps.sprite.empty() ? softDot_ : picture(ps.sprite, particleDrawnSize(o, ps));
    if (!tex.texture) return;
    const float scale = std::abs(o.lossyScale().x);
    for (const auto& p : ps.particles()) {
        const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
        const float size = ps.size * scale * (1.0f - 0.5f * t);
        Color c = ps.color;
        // Sixteen steps of fading: the prepared dots then repeat from frame to frame.
        c.a = std::round(c.a * (1.0f - t) * 16.0f) / 16.0f;
        if (c.a <= 0.0f || size <= 0.0f) continue;
        const float w = std::round(size * pixelsPerUnitX_), h = std::round(size * pixelsPerUnitY_);
        const SDL_FRect dst{std::round(toPixelX(p.position.x) - w * 0.5f),
                            std::round(toPixelY(p.position.y) - h * 0.5f), w, h};
        blit(tex, {0, 0, tex.width, tex.height}, dst, c, false, false);
    }
}

// Lines stack downward, the block centred on the object; each line sits left, centred or right
// within `width` (or against the object's x when the label does not wrap).
void Renderer::drawText(const SceneObject& o, Text& t) {
    t.layoutIfNeeded();
    const auto& lines = t.lines();
    if (lines.empty() || t.color.a <= 0.0f) return;
    const Vec2 scale = o.lossyScale();
    const float lineHeight = t.size * std::abs(scale.y) * pixelsPerUnitY_;
    _TTF_Font* font = fonts_.font(t.font, static_cast<int>(std::lround(lineHeight)));
    if (!font) return;
    const Vec2 pos = o.position();
    const float cx = toPixelX(pos.x);
    const float boxWidth = t.width * std::abs(scale.x) * pixelsPerUnitX_;
    const float left = cx - boxWidth * 0.5f, right = cx + boxWidth * 0.5f;
    // Empty lines at the end (a text that ends in a line-feed) take no room in the block.
    size_t shown = lines.size();
    while (shown > 0 && lines[shown - 1].length == 0) --shown;
    const float step = lineHeight * t.lineSpacing;
    const float top = toPixelY(pos.y) - step * static_cast<float>(shown) * 0.5f;
    const std::string& text = t.text();
    const SDL_Color ink = toSdl(t.color);
    for (size_t i = 0; i < shown; ++i) {
        const TextLine& line = lines[i];
        if (line.bytes < 0 || line.length <= 0 ||
            static_cast<size_t>(line.bytes) + static_cast<size_t>(line.length) > text.size())
            continue;
        const auto* tex =
            lines_.get(font, std::string_view(text).substr(line.bytes, line.length), ink);
        if (!tex) continue;
        const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
        float x = cx - w * 0.5f;
        if (t.align == TextAlign::Left) x = left;
        if (t.align == TextAlign::Right) x = right - w;
        const float y = top + step * (static_cast<float>(i) + 0.5f) - h * 0.5f;
        clearUnlessCovered(nullptr);
        list().copy(tex->texture, nullptr, {x, y, w, h}, {255, 255, 255, ink.a}, SDL_BLENDMODE_BLEND);
    }
}

}  // namespace engine
