/*
 * Owns an ARGB8888 image in memory and the SDL software renderer that draws into it. Callers draw
 * through the renderer; pixel() and savePng() flush it before reading the image, since SDL may
 * still hold queued draw commands. If setup fails, renderer_ stays null and both report it by
 * their return values.
 */
#include "engine/host/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        logLine("canvas: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                " software renderer: " + SDL_GetError());
}

Canvas::~Canvas() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Canvas::Rgba Canvas::pixel(int x, int y) const {
    if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    SDL_RenderFlush(renderer_);
    // The pitch counts bytes and may exceed width * 4, so the row is found in bytes.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Rgba c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool Canvas::savePng(const std::string& path) const {
    if (!renderer_) {
        logLine("screenshot: no canvas to save to " + path);
        return false;
    }
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        logLine("screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
