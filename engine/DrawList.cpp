/*
 * Records fills, texture copies and triangles as commands instead of drawing them at once, so that
 * two frames can be compared and just the differing parts drawn again. start() sets the area and
 * empties the list; the recording calls then build a command with its pixel bounds and hand it to
 * push(), which clips the bounds and hashes the content. damageSince() matches the commands
 * against an earlier list and collects disjoint rectangles covering the differences, and run()
 * replays the commands that touch a clip. Triangle commands hold offsets into arrays shared by the
 * whole list.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Right and bottom edges are exclusive, so rectangles that merely touch do not meet: {0, 0, 10,
// 10} and {10, 0, 10, 10} stay apart.
bool meet(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Widened before multiplying, so a large rectangle does not overflow int.
long long areaOf(const SDL_Rect& r) { return isEmpty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

// The whole pixels a float rectangle may touch, a pixel more on each side (SDL rounds a
// float position its own way).
SDL_Rect around(float x0, float y0, float x1, float y1, int margin) {
    const int l = static_cast<int>(std::floor(x0)) - margin, t = static_cast<int>(std::floor(y0)) - margin;
    const int r = static_cast<int>(std::ceil(x1)) + margin, b = static_cast<int>(std::ceil(y1)) + margin;
    return {l, t, r - l, b - t};
}

// Depends on the order of the values mixed in, so swapping two fields or two vertices gives
// another hash.
uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

template <class T>
uint64_t bitsOf(const T& v) {
    static_assert(sizeof(T) <= 8);
    uint64_t out = 0;
    std::memcpy(&out, &v, sizeof(T));
    return out;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
// Compares bit patterns, as the hash does: 0.0 and -0.0 count as different, and a NaN equals the
// same NaN. With ==, two commands could be equal and still have different hashes.
bool sameFRect(const SDL_FRect& a, const SDL_FRect& b) {
    return bitsOf(a.x) == bitsOf(b.x) && bitsOf(a.y) == bitsOf(b.y) && bitsOf(a.w) == bitsOf(b.w) &&
           bitsOf(a.h) == bitsOf(b.h);
}
bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Adds `r` to disjoint rectangles, merging it with every one it meets (and their union again).
void addDamage(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    // A command clipped away entirely has the bounds {0, 0, 0, 0}; uniting that with another
    // rectangle would stretch it to the origin.
    if (isEmpty(r)) return;
    for (size_t i = 0; i < rects.size();) {
        if (meet(rects[i], r)) {
            r = unite(r, rects[i]);
            rects[i] = rects.back();
            rects.pop_back();
            // The grown rectangle may now meet ones already passed, so the search restarts. With
            // {0, 0, 10, 10} and {20, 0, 10, 10} stored, adding {5, 0, 17, 10} first grows to {0,
            // 0, 22, 10}, which then takes in the second and ends as {0, 0, 30, 10}. Each merge
            // removes one stored rectangle, so this ends.
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(r);
}
}  // namespace

// Must come before a frame's recording, since push() clips against the area. Clearing the vectors
// keeps their capacity for the next frame.
void DrawList::start(const SDL_Rect& area) {
    area_ = area;
    commands_.clear();
    vertices_.clear();
    wholeVertices_.clear();
    indices_.clear();
}

// Call it last: it reads the command's vertices and indices from the shared arrays, so geometry()
// must have appended them already. The hash leaves out the bounds, which same() compares
// separately where they matter.
void DrawList::push(Command& c) {
    c.bounds = intersection(c.bounds, area_);
    // The small fields share one word without overlapping: kind in the low 8 bits, then blend,
    // flip and one bit for each flag. The texture counts by its address, not its pixels.
    uint64_t h = mix(static_cast<uint64_t>(c.kind) | uint64_t{c.blend} << 8 | uint64_t{c.flip} << 16 |
                         uint64_t{c.hasSrc} << 24 | uint64_t{c.hasPivot} << 25,
                     reinterpret_cast<uintptr_t>(c.texture));
    h = mix(h, bitsOf(c.color));
    h = mix(h, uint64_t(uint32_t(c.src.x)) << 32 | uint32_t(c.src.y));
    h = mix(h, uint64_t(uint32_t(c.src.w)) << 32 | uint32_t(c.src.h));
    h = mix(h, bitsOf(c.dst.x) << 32 | bitsOf(c.dst.y));
    h = mix(h, bitsOf(c.dst.w) << 32 | bitsOf(c.dst.h));
    h = mix(h, bitsOf(c.angle));
    h = mix(h, bitsOf(c.pivot.x) << 32 | bitsOf(c.pivot.y));
    for (uint32_t i = 0; i < c.vertices; ++i) {
        const WholeVertex& v = wholeVertices_[c.firstVertex + i];
        h = mix(h, uint64_t(uint32_t(v.x)) << 32 | uint32_t(v.y));
        h = mix(h, uint64_t(uint32_t(v.u)) << 32 | uint32_t(v.v));
        h = mix(h, bitsOf(v.color));
    }
    h = mix(h, c.coincidences);
    for (uint32_t i = 0; i < c.indices; ++i) h = mix(h, static_cast<uint32_t>(indices_[c.firstIndex + i]));
    c.hash = h;
    commands_.push_back(c);
}

// The mode is kept in eight bits here and in copy(), so it has to be one of SDL's built-in blend
// modes, whose values fit.
void DrawList::fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode mode) {
    Command c;
    c.kind = Command::Kind::Fill;
    c.blend = static_cast<uint8_t>(mode);
    c.color = color;
    c.dst = {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
             static_cast<float>(rect.h)};
    c.bounds = rect;
    push(c);
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod,
                    SDL_BlendMode mode, double angle, const SDL_FPoint* pivot, SDL_RendererFlip flip) {
    if (!texture) return;
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = texture;
    c.blend = static_cast<uint8_t>(mode);
    c.flip = static_cast<uint8_t>(flip);
    c.color = mod;
    c.hasSrc = src != nullptr;
    if (src) {
        c.src = *src;
    } else {
        // The size is needed for the exactness test below. hasSrc stays false, so run() still
        // passes a null source to SDL.
        SDL_QueryTexture(texture, nullptr, nullptr, &c.src.w, &c.src.h);
    }
    c.dst = dst;
    c.angle = angle;
    c.hasPivot = pivot != nullptr;
    if (pivot) c.pivot = *pivot;
    // SDL's software renderer scales a plain copy within the clip (where the clip cuts it, the
    // source pixels it picks move); a turned or mirrored copy is made whole first, then copied.
    c.exact = angle != 0.0 || flip != SDL_FLIP_NONE ||
              (static_cast<float>(c.src.w) == dst.w && static_cast<float>(c.src.h) == dst.h);
    if (angle == 0.0) {
        c.bounds = around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 1);
    } else {
        c.bounds = turnedBounds(dst, angle, pivot);
    }
    push(c);
}

SDL_Rect DrawList::turnedBounds(const SDL_FRect& dst, double angle, const SDL_FPoint* pivot) {
    // The rectangle's corners, turned clockwise on the screen about the pivot.
    const float px = dst.x + (pivot ? pivot->x : dst.w * 0.5f), py = dst.y + (pivot ? pivot->y : dst.h * 0.5f);
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    // The extremes start at the pivot, so the result includes it even when it lies outside the
    // rectangle; that can only enlarge the bounds. A 10x20 rectangle at the origin turned by 90
    // degrees about its centre (5, 10) spans x from -5 to 15 and y from 5 to 15 before the margin.
    float x0 = px, y0 = py, x1 = px, y1 = py;
    for (const SDL_FPoint p : {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y},
                               SDL_FPoint{dst.x, dst.y + dst.h}, SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
        const float dx = p.x - px, dy = p.y - py;
        const float x = px + dx * cs - dy * sn, y = py + dx * sn + dy * cs;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return around(x0, y0, x1, y1, 2);
}

void DrawList::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                        int indexCount) {
    // Besides skipping empty batches, this guards the read of vertices[0] below.
    if (count <= 0 || indexCount <= 0) return;
    Command c;
    c.kind = Command::Kind::Geometry;
    c.texture = texture;
    c.blend = SDL_BLENDMODE_BLEND;
    c.exact = false;
    // The offsets are taken before the arrays grow, so they point at this command's first entries.
    c.firstVertex = static_cast<uint32_t>(vertices_.size());
    c.vertices = static_cast<uint32_t>(count);
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indices = static_cast<uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    // Indices stay relative to the command's own first vertex. run() offsets the vertex pointer to
    // match, and same() can compare them between lists whose arrays are laid out differently.
    indices_.insert(indices_.end(), indices, indices + indexCount);
    // Without a texture the size stays 0, so all whole texture coordinates become 0.
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    uint64_t coincidences = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& v = vertices[i];
        // As SDL's software renderer queues them: positions and texture pixels cut to whole ones.
        wholeVertices_.push_back({static_cast<int>(v.position.x), static_cast<int>(v.position.y),
                                  static_cast<int>(v.tex_coord.x * static_cast<float>(tw)),
                                  static_cast<int>(v.tex_coord.y * static_cast<float>(th)), v.color});
        // Cutting to whole pixels loses which exact coordinates were equal: vertices at x = 10.2
        // and 10.2 look like vertices at 10.2 and 10.7. Each pair therefore adds four equality
        // bits, 1 for x alone or 3 for x and y, along with its pair number, 33 for i = 2 and j =
        // 1. The work grows with the square of the vertex count.
        for (int j = 0; j < i; ++j) {
            const SDL_Vertex& w = vertices[j];
            const uint64_t bits = uint64_t{v.position.x == w.position.x} | uint64_t{v.position.y == w.position.y} << 1 |
                                  uint64_t{v.tex_coord.x == w.tex_coord.x} << 2 | uint64_t{v.tex_coord.y == w.tex_coord.y} << 3;
            coincidences = mix(coincidences, bits << 8 | static_cast<uint64_t>(i * 16 + j));
        }
    }
    c.coincidences = coincidences;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
    }
    c.bounds = around(x0, y0, x1, y1, 2);
    push(c);
}

// Draws in recorded order, starting at command `from`; an index past the end draws nothing. The
// clip stays set on the target afterwards, so the caller must change it before drawing elsewhere.
void DrawList::run(SDL_Renderer* target, const SDL_Rect& clip, size_t from) const {
    SDL_RenderSetClipRect(target, &clip);
    for (size_t i = from; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (!meet(c.bounds, clip)) continue;
        switch (c.kind) {
            case Command::Kind::Fill: {
                const SDL_Rect r{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                                 static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
                SDL_SetRenderDrawBlendMode(target, static_cast<SDL_BlendMode>(c.blend));
                SDL_SetRenderDrawColor(target, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(target, &r);
                break;
            }
            case Command::Kind::Copy:
                // Colour, alpha and blend mode belong to the texture, which several commands may
                // share, so they are set again for each copy.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.blend));
                if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(target, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
                else
                    SDL_RenderCopyExF(target, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, c.angle,
                                      c.hasPivot ? &c.pivot : nullptr, static_cast<SDL_RendererFlip>(c.flip));
                break;
            case Command::Kind::Geometry:
                SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
                if (c.texture) {
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                    // An earlier copy may have left a tint on this texture; triangles take their
                    // colour from the vertices.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                }
                SDL_RenderGeometry(target, c.texture, vertices_.data() + c.firstVertex, static_cast<int>(c.vertices),
                                   indices_.data() + c.firstIndex, static_cast<int>(c.indices));
                break;
        }
    }
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
}

// `a` must belong to this list and `b` to `other`, because their offsets refer to different
// arrays. The hash rejects differing commands cheaply, but equal hashes are still checked field by
// field. `exact` needs no comparison, as it follows from fields that are compared.
bool DrawList::same(const Command& a, const DrawList& other, const Command& b) const {
    if (a.hash != b.hash || a.kind != b.kind || a.texture != b.texture || a.blend != b.blend ||
        a.flip != b.flip || a.hasSrc != b.hasSrc || a.hasPivot != b.hasPivot || !sameColor(a.color, b.color) ||
        !sameRect(a.src, b.src) || !sameFRect(a.dst, b.dst) || bitsOf(a.angle) != bitsOf(b.angle) ||
        bitsOf(a.pivot.x) != bitsOf(b.pivot.x) || bitsOf(a.pivot.y) != bitsOf(b.pivot.y) ||
        a.vertices != b.vertices || a.indices != b.indices || a.coincidences != b.coincidences)
        return false;
    // Triangles drawn the same may have been measured a little differently: their bounds
    // (from the exact positions) need not be equal; both are damaged if anything else differs.
    if (a.kind != Command::Kind::Geometry && !sameRect(a.bounds, b.bounds)) return false;
    for (uint32_t i = 0; i < a.vertices; ++i) {
        const WholeVertex& u = wholeVertices_[a.firstVertex + i];
        const WholeVertex& v = other.wholeVertices_[b.firstVertex + i];
        if (u.x != v.x || u.y != v.y || u.u != v.u || u.v != v.v || !sameColor(u.color, v.color)) return false;
    }
    for (uint32_t i = 0; i < a.indices; ++i)
        if (indices_[a.firstIndex + i] != other.indices_[b.firstIndex + i]) return false;
    return true;
}

// Returns true when the damage is at most `maxShare` of the area. On false, `out` is still filled;
// after a change of area it holds the whole new area.
bool DrawList::damageSince(const DrawList& before, std::vector<SDL_Rect>& out, float maxShare) const {
    out.clear();
    if (!sameRect(area_, before.area_)) {
        out.push_back(area_);
        return false;
    }
    // Matched in order, greedily: where the two lists part, the nearer of the two commands
    // found again a little further on in the other list decides which side skips ahead.
    constexpr size_t kLookAhead = 48;
    const std::vector<Command>& old = before.commands_;
    const std::vector<Command>& now = commands_;
    size_t i = 0, j = 0;
    // Gives the number of commands passed over before the match, or kLookAhead for none within
    // reach. The limit keeps one mismatch from scanning a whole list.
    auto find = [](const DrawList& in, const std::vector<Command>& list, size_t from, const DrawList& of,
                   const Command& c) {
        const size_t end = std::min(list.size(), from + kLookAhead);
        for (size_t k = from; k < end; ++k)
            if (in.same(list[k], of, c)) return k - from;
        return kLookAhead;
    };
    while (i < old.size() && j < now.size()) {
        if (same(now[j], before, old[i])) {
            ++i, ++j;
            continue;
        }
        // With old A B C and new A C, the lists part at B against C. C is found in the old list at
        // distance 0, so B's bounds are damaged and matching resumes at C. With old A B and new A
        // X B, the other branch damages X instead. A tie skips in the old list.
        const size_t skipOld = find(before, old, i + 1, *this, now[j]);
        const size_t skipNow = find(*this, now, j + 1, before, old[i]);
        if (skipOld < kLookAhead && skipOld <= skipNow) {
            for (size_t k = 0; k <= skipOld; ++k) addDamage(out, old[i + k].bounds);
            i += skipOld + 1;
        } else if (skipNow < kLookAhead) {
            for (size_t k = 0; k <= skipNow; ++k) addDamage(out, now[j + k].bounds);
            j += skipNow + 1;
        } else {
            // Neither command turns up again nearby, so it counts as a change in place: the old
            // bounds need clearing and the new ones drawing.
            addDamage(out, old[i++].bounds);
            addDamage(out, now[j++].bounds);
        }
    }
    // One list has run out. What is left of the other was removed from the end or added there. A
    // command that moved in the order can be damaged once on each side.
    for (; i < old.size(); ++i) addDamage(out, old[i].bounds);
    for (; j < now.size(); ++j) addDamage(out, now[j].bounds);

    // A command that is drawn the same only when drawn whole takes in all of its rectangle.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Command& c : now) {
            if (c.exact || isEmpty(c.bounds)) continue;
            for (const SDL_Rect& d : out)
                if (meet(d, c.bounds) && !holds(d, c.bounds)) {
                    // Damage {0, 0, 10, 10} and a command at {5, 5, 20, 20} become {0, 0, 25, 25}.
                    // The break below is essential, since addDamage() changes the vector this loop
                    // is walking.
                    addDamage(out, c.bounds);
                    grew = true;
                    break;
                }
        }
    }
    // The rectangles are disjoint, so no pixel is counted twice. For a 100x100 area and a share of
    // 0.5, 5000 damaged pixels still give true and 5001 give false.
    long long damaged = 0;
    for (const SDL_Rect& d : out) damaged += areaOf(d);
    return static_cast<double>(damaged) <= static_cast<double>(maxShare) * static_cast<double>(areaOf(area_));
}

}  // namespace engine
