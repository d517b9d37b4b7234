#pragma once
// The headless drawing target: a software renderer drawing into an in-memory image. Needs no
// SDL_Init and no display. savePng() writes what has been drawn so far.
#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Canvas {
public:
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };

    explicit Canvas(int width = 1280, int height = 720);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The drawn colour at a pixel (all zero outside the image).
    Rgba pixel(int x, int y) const;
    // Writes what has been drawn to `path`, a name ending in .png where nothing is yet or where
    // a regular file (not a link) holds a PNG picture, an earlier screenshot: anything else
    // there (a link, a folder, a FIFO, a file of another kind) is left as it is. The picture
    // takes the name only once it is whole. False, logged and why, when it is not written.
    bool savePng(const std::string& path, std::string* why = nullptr) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
