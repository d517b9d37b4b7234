/* The least a game can do before its first frame: start SDL2's video, open a 1280x720 window,
 * make the software renderer (straight into the window's framebuffer, as the game does where
 * there is no GPU), upload one 1920x1080 picture and present it. tools/measure_start.py times it
 * beside the game (--peer): an optional WIDTHxHEIGHT argument sizes the window. It prints the same "first frame on screen" line, then waits for
 * the quit (SIGTERM arrives as SDL_QUIT). */
#include <SDL.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

int main(int argc, char** argv) {
    const long long start = nowMs();
    int width = 1280, height = 720;
    if (argc > 1 && (sscanf(argv[1], "%dx%d", &width, &height) != 2 || width < 1 || height < 1)) {
        fprintf(stderr, "usage: fk_bare_window [WIDTHxHEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "bare: cannot start video: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fprintf(stderr, "bare: cannot open a window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        fprintf(stderr, "bare: no renderer: %s\n", SDL_GetError());
        return 2;
    }
    enum { W = 1920, H = 1080 };
    uint32_t* pixels = malloc((size_t)W * H * sizeof *pixels);
    if (!pixels) return 2;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) pixels[y * W + x] = 0xFF000000u | (uint32_t)(x * 255 / W) << 16 | (uint32_t)(y * 255 / H) << 8 | 0x60u;
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, W, H);
    if (!picture || SDL_UpdateTexture(picture, NULL, pixels, W * (int)sizeof *pixels) != 0) {
        fprintf(stderr, "bare: cannot upload the picture: %s\n", SDL_GetError());
        return 2;
    }
    free(pixels);
    SDL_RenderCopy(renderer, picture, NULL, NULL);
    SDL_RenderPresent(renderer);
    fprintf(stderr, "bare: first frame on screen %lld ms after start\n", nowMs() - start);
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
