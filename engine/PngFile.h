#pragma once
// PNG files read and written a row at a time.
//
// A picture wanted smaller than its file is reduced as its rows are decoded (RowReducer), so a
// big file's pixels are never held whole: only a row of them (an interlaced file, whose rows
// come in seven passes, is the exception: it is decoded whole first). A picture is written from
// its rows as they lie, with no converted copy of it.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/PictureReduce.h"

namespace engine {

// Where a picture of a file's size goes: ARGB8888 pixels, at most the file's size in each
// direction (smaller: reduced). A target without bytes stops the reading (no memory for it).
using PictureTarget = std::function<PixelTarget(int fileWidth, int fileHeight)>;

// Reads the PNG file `path` into the target `place` gives for its size. False, with why, when
// the file is missing or not a PNG that can be read (then the target may be partly written).
// Safe to call on several threads at once.
bool readPng(const std::string& path, const PictureTarget& place, std::string& why);

// How a picture is written: small (RGBA, libpng's row filters), or quick to read (no row filters,
// RGB when every pixel is opaque: a picture read while the player waits). The same pixels either
// way. The web page's writer (SDL_image) writes every picture small.
enum class PngWriting { Small, QuickToRead };

// Writes ARGB8888 rows to `file` as a PNG. False, with why, when it cannot.
bool writePng(std::FILE* file, const PixelRows& argb, std::string& why, PngWriting how = PngWriting::Small);

}  // namespace engine
