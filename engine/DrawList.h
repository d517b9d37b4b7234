#pragma once
// One frame's drawing as a list of SDL drawing commands, recorded first and run afterwards,
// and what two such lists draw differently.
//
// A target that keeps its pixels from one frame to the next (the software renderer's window
// framebuffer, a canvas) needs only the pixels where this frame's list differs from the last
// one drawn there. damageSince() finds them: commands are matched in order (a common
// subsequence of the two lists, equal commands drawing the same picture the same way), and
// every command left unmatched, old or new, damages the pixels it may touch. A pixel outside
// the damage then sees the same commands in the same order in both frames, so it already holds
// this frame's colour. Running the list with a damaged rectangle as the clip repaints just that
// part (its first command, the background, paints every pixel of it again).
//
// Triangles are compared as SDL's software renderer draws them: at whole pixels of position
// and texture, with the same coincidences of coordinates (which decide whether two of them are
// drawn as one rectangle). A gauge whose end moves by less than a pixel is not drawn again.
//
// Most commands draw exactly the same pixels whatever part of them the clip cuts away (fills,
// pictures copied at their own size). Others (rotated, scaled, mirrored copies, triangles) are
// only trusted drawn whole: a damaged rectangle that meets one grows to hold all of it.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DrawList {
public:
    struct Command {
        enum class Kind : uint8_t { Fill, Copy, Geometry };
        Kind kind = Kind::Fill;
        uint8_t blend = SDL_BLENDMODE_NONE;
        uint8_t flip = SDL_FLIP_NONE;
        bool hasSrc = false, hasPivot = false;
        bool exact = true;  // the same pixels however it is clipped
        SDL_Texture* texture = nullptr;
        SDL_Color color{255, 255, 255, 255};  // a fill's colour; a copy's colour and alpha mod
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        SDL_FPoint pivot{};
        uint32_t firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
        uint64_t coincidences = 0;  // triangles: which vertices share a coordinate exactly
        SDL_Rect bounds{};  // every pixel it may touch, within the area
        uint64_t hash = 0;
    };

    // The pixels the commands may touch (a view): bounds are cut to it.
    void start(const SDL_Rect& area);
    const SDL_Rect& area() const { return area_; }

    void fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode mode);
    // SDL_RenderCopyExF with the texture's colour and alpha mod and blend mode set first.
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod,
              SDL_BlendMode mode, double angle = 0, const SDL_FPoint* pivot = nullptr,
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    // SDL_RenderGeometry, blended, the texture (if any) unmodulated.
    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);

    // The pixels a copy to `dst` turned `angle` degrees about `pivot` (dst's centre when null)
    // may touch.
    static SDL_Rect turnedBounds(const SDL_FRect& dst, double angle, const SDL_FPoint* pivot);

    size_t size() const { return commands_.size(); }
    const std::vector<Command>& commands() const { return commands_; }

    // Runs the commands from the `from`th on that meet `clip`, clipped to it.
    void run(SDL_Renderer* target, const SDL_Rect& clip, size_t from = 0) const;
    // Runs them all, clipped to the area.
    void run(SDL_Renderer* target) const { run(target, area_); }

    // The rectangles (within the area, not overlapping) where this list draws differently from
    // `before`, drawn last into the same pixels. False when they would cover more than
    // `maxShare` of the area: drawing everything is then as cheap.
    bool damageSince(const DrawList& before, std::vector<SDL_Rect>& out, float maxShare) const;

private:
    // A vertex as SDL's software renderer takes it.
    struct WholeVertex {
        int x, y, u, v;
        SDL_Color color;
    };
    bool same(const Command& a, const DrawList& other, const Command& b) const;
    void push(Command& c);

    SDL_Rect area_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<WholeVertex> wholeVertices_;
    std::vector<int> indices_;
};

}  // namespace engine
