#include "engine/PngFile.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#ifdef FK_LIBPNG
#include <png.h>
#else
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace engine {

#ifdef FK_LIBPNG
namespace {

// One reading or writing, and everything that must outlive a jump back from libpng's errors:
// libpng reports an error by a longjmp to the setjmp in readRows()/writeRows(), which skips no
// C++ destructor because every object with one lives here, in the caller's frame.
struct PngState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool reading = true;
    char message[160] = "";
    PixelTarget target{};
    std::vector<uint8_t> rows;         // one row, or every row of an interlaced file
    std::optional<RowReducer> reducer;

    ~PngState() {
        if (reading) png_destroy_read_struct(&png, &info, nullptr);
        else png_destroy_write_struct(&png, &info);
    }
};

void onError(png_structp png, png_const_charp text) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", text);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}  // (a picture that reads is fine as it is)

// Every colour type and depth becomes 8-bit RGB, with alpha when the file has any: the layouts
// the reduction reads as they come. `argb`: B, G, R, A bytes instead, ARGB8888 words on this
// (little-endian) machine, what the picture is held in.
PixelLayout askFor(png_structp png, png_infop info, bool argb) {
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparency) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || transparency;
    if (!argb) return alpha ? PixelLayout::Rgba32 : PixelLayout::Rgb24;
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    return PixelLayout::Argb8888;
}

bool readRows(PngState& s, std::FILE* file, const PictureTarget& place) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_init_io(s.png, file);
    // Every chunk's CRC is checked; zlib's own sum over the same bytes adds only time (a tenth
    // of a big picture's decoding).
    png_set_option(s.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(s.png, s.info);
    const int width = static_cast<int>(png_get_image_width(s.png, s.info));
    const int height = static_cast<int>(png_get_image_height(s.png, s.info));
    s.target = place(width, height);
    if (!s.target.bytes) {
        std::snprintf(s.message, sizeof s.message, "no memory for its pixels");
        return false;
    }
    if (s.target.width < 1 || s.target.width > width || s.target.height < 1 || s.target.height > height) {
        std::snprintf(s.message, sizeof s.message, "asked for %dx%d of a %dx%d picture", s.target.width,
                      s.target.height, width, height);
        return false;
    }
    const bool whole = s.target.width == width && s.target.height == height;
    const PixelLayout layout = askFor(s.png, s.info, whole);
    const int passes = png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    const size_t rowBytes = static_cast<size_t>(width) * (layout == PixelLayout::Rgb24 ? 3 : 4);
    if (png_get_rowbytes(s.png, s.info) != rowBytes) {
        std::snprintf(s.message, sizeof s.message, "unexpected row layout");
        return false;
    }
    if (whole) {
        // Held at the file's size: the rows go straight to the target.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y)
                png_read_row(s.png, s.target.bytes + static_cast<ptrdiff_t>(y) * s.target.pitch, nullptr);
    } else if (passes == 1) {
        s.rows.resize(rowBytes);
        s.reducer.emplace(width, height, layout, s.target);
        for (int y = 0; y < height; ++y) {
            png_read_row(s.png, s.rows.data(), nullptr);
            s.reducer->addRow(s.rows.data());
        }
    } else {
        // An interlaced file's rows are only complete after the last pass.
        s.rows.resize(rowBytes * static_cast<size_t>(height));
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y) png_read_row(s.png, s.rows.data() + rowBytes * static_cast<size_t>(y), nullptr);
        reducePicture({s.rows.data(), width, height, static_cast<int>(rowBytes), layout},
                      s.target.bytes, s.target.width, s.target.height, s.target.pitch);
    }
    png_read_end(s.png, nullptr);
    return true;
}

bool allOpaque(const PixelRows& argb) {
    for (int y = 0; y < argb.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(argb.bytes + static_cast<ptrdiff_t>(y) * argb.pitch);
        for (int x = 0; x < argb.width; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

bool writeRows(PngState& s, std::FILE* file, const PixelRows& argb, PngWriting how) {
    const bool quick = how == PngWriting::QuickToRead;
    const bool rgb = quick && allOpaque(argb);
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_init_io(s.png, file);
    png_set_IHDR(s.png, s.info, static_cast<png_uint_32>(argb.width), static_cast<png_uint_32>(argb.height), 8,
                 rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows cost the reader nothing to undo; the game's flat-coloured art compresses
    // about as well without the filters.
    if (quick) png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(s.png, s.info);
    if (rgb) png_set_filler(s.png, 0, PNG_FILLER_AFTER);  // the alpha byte of each pixel left out
    png_set_bgr(s.png);
    for (int y = 0; y < argb.height; ++y) png_write_row(s.png, argb.bytes + static_cast<ptrdiff_t>(y) * argb.pitch);
    png_write_end(s.png, nullptr);
    return std::fflush(file) == 0;
}

struct ClosedFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

bool readPng(const std::string& path, const PictureTarget& place, std::string& why) {
    std::unique_ptr<std::FILE, ClosedFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        why = "cannot open it";
        return false;
    }
    unsigned char signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0) {
        why = "not a PNG file";
        return false;
    }
    std::rewind(file.get());
    PngState s;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, onError, onWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.info) {
        why = "no memory to read it";
        return false;
    }
    try {
        if (readRows(s, file.get(), place)) return true;
        why = s.message;
    } catch (const std::bad_alloc&) {
        why = "no memory for its pixels";
    }
    return false;
}

bool writePng(std::FILE* file, const PixelRows& argb, std::string& why, PngWriting how) {
    PngState s;
    s.reading = false;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, onError, onWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.info) {
        why = "no memory to write it";
        return false;
    }
    if (writeRows(s, file, argb, how)) return true;
    why = s.message[0] ? s.message : "cannot write the file";
    return false;
}

#else  // SDL_image decodes the whole file; the reduction reads its output as it lies.

namespace {
std::optional<PixelLayout> layoutOf(const SDL_Surface* s) {
    switch (s->format->format) {
        case SDL_PIXELFORMAT_ARGB8888: return PixelLayout::Argb8888;
        case SDL_PIXELFORMAT_RGBA32: return PixelLayout::Rgba32;
        case SDL_PIXELFORMAT_RGB24: return PixelLayout::Rgb24;
        default: return std::nullopt;
    }
}
}  // namespace

bool readPng(const std::string& path, const PictureTarget& place, std::string& why) {
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface* s = IMG_Load(path.c_str());
    if (s && !layoutOf(s)) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    if (!s) {
        why = IMG_GetError();
        return false;
    }
    const PixelTarget to = place(s->w, s->h);
    bool read = false;
    if (!to.bytes) {
        why = "no memory for its pixels";
    } else if (to.width < 1 || to.width > s->w || to.height < 1 || to.height > s->h) {
        why = "asked for a larger picture than the file's";
    } else if (to.width == s->w && to.height == s->h) {
        read = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                                 to.bytes, to.pitch) == 0;
        if (!read) why = SDL_GetError();
    } else {
        reducePicture({static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch, *layoutOf(s)}, to.bytes,
                      to.width, to.height, to.pitch);
        read = true;
    }
    SDL_FreeSurface(s);
    return read;
}

bool writePng(std::FILE* file, const PixelRows& argb, std::string& why, PngWriting) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(argb.bytes), argb.width, argb.height,
                                                        32, argb.pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_RWops* out = s ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    const bool written = out && IMG_SavePNG_RW(s, out, 1) == 0;
    if (!written) why = IMG_GetError();
    if (s) SDL_FreeSurface(s);
    return written;
}

#endif

}  // namespace engine
