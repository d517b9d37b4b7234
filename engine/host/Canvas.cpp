/*
 * Draws in memory through SDL's software renderer and reads the result back, as one pixel or as a
 * PNG file. The constructor makes a surface and a renderer that draws into it; both ways of
 * reading flush that renderer first, then take the surface's bytes directly. Saving first checks
 * the name and what already stands there, and only then hands the pixels over to be written.
 */
#include "engine/host/Canvas.h"

#include <SDL.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PngFile.h"

namespace engine {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without a surface renderer_ stays null too, so a test of renderer_ alone covers both
    // failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        logLine("canvas: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                " software renderer: " + SDL_GetError());
}

Canvas::~Canvas() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Canvas::Rgba Canvas::pixel(int x, int y) const {
    if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // SDL may still hold queued draw calls; without the flush the pixel could show an older
    // picture.
    SDL_RenderFlush(renderer_);
    // The pitch counts bytes per row and may include padding, so rows are stepped in bytes and
    // only x in 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Rgba c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

namespace {

bool endsInPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".png";
}

bool holdsPng(const std::string& path) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    std::ifstream in(path, std::ios::binary);
    char start[8] = {};
    // A file shorter than eight bytes fails the read, so an empty one does not count as a picture.
    return in.read(start, sizeof start) && std::memcmp(start, kSignature, sizeof start) == 0;
}

// Empty when a picture may go to `path`: nothing there yet, or a regular file (not a link)
// that holds a PNG picture, as an earlier screenshot does. Else why not.
std::string pngTargetProblem(const std::string& path) {
    if (!endsInPng(path)) return "a screenshot's name ends in .png";
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    // A missing file may set ec as well, yet it is the usual case for a new screenshot and must
    // pass.
    if (ec && st.type() != std::filesystem::file_type::not_found) return ec.message();
    switch (st.type()) {
        case std::filesystem::file_type::not_found: return {};
        case std::filesystem::file_type::symlink: return "it is a link; a screenshot never writes through one";
        case std::filesystem::file_type::regular:
            return holdsPng(path) ? std::string() : "it holds something other than a PNG picture";
        default: return "it is not a regular file";
    }
}

}  // namespace

bool Canvas::savePng(const std::string& path, std::string* whyNot) const {
    std::string why = renderer_ ? pngTargetProblem(path) : "no canvas to draw on";
    if (why.empty()) {
        SDL_RenderFlush(renderer_);
        const bool written = replaceFile(path, [&](std::FILE* file) {
            return writePng(file, {static_cast<const uint8_t*>(surface_->pixels), surface_->w, surface_->h,
                                   surface_->pitch, PixelLayout::Argb8888}, why);
        }, why);
        if (written) return true;
    }
    logLine("screenshot: cannot write " + path + ": " + why);
    if (whyNot) *whyNot = why;
    return false;
}

}  // namespace engine
