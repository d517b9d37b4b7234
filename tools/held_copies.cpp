// Makes the smaller copies of the assets tree's big pictures (engine/ReducedCopies.h):
//     fk_held_copies ASSETS FROM SIZE...
// Every sprite of ASSETS/manifest.txt whose file is FROM (WxH, the view's full size) gets a copy
// at each SIZE in ASSETS/held/, listed in ASSETS/held/index.txt. Exits non-zero on any failure.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/PngFile.h"
#include "engine/ReducedCopies.h"
#include "engine/Resources.h"

namespace {
bool parseSize(const std::string& s, int& w, int& h) {
    return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}
}  // namespace

int main(int argc, char** argv) {
    int fromW = 0, fromH = 0;
    if (argc < 4 || !parseSize(argv[2], fromW, fromH)) {
        std::cerr << "usage: fk_held_copies ASSETS FROM(WxH) SIZE(WxH)...\n";
        return 2;
    }
    std::vector<std::pair<int, int>> sizes;
    for (int a = 3; a < argc; ++a) {
        int w = 0, h = 0;
        if (!parseSize(argv[a], w, h) || w > fromW || h > fromH) {
            std::cerr << "fk_held_copies: not a smaller size: " << argv[a] << "\n";
            return 2;
        }
        sizes.emplace_back(w, h);
    }
    engine::setAssetsDir(argv[1]);
    std::ifstream manifest(engine::assetFile("manifest.txt"));
    if (!manifest) {
        std::cerr << "fk_held_copies: no manifest in " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path dir = engine::assetFile(std::string(engine::kHeldCopiesDir));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::vector<std::string> index;
    std::string kind, path;
    while (manifest >> kind >> path) {
        if (kind != "sprite") continue;
        const std::string file = engine::spriteFile(path);
        int w = 0, h = 0;
        std::string why;
        // Only its size is wanted: no target stops the reading there.
        engine::readPng(file, [&](int fw, int fh) {
            w = fw;
            h = fh;
            return engine::PixelTarget{};
        }, why);
        if (w != fromW || h != fromH) continue;
        for (auto [tw, th] : sizes) {
            const std::string to = engine::assetFile(engine::heldCopyRelative(path, tw, th));
            const auto line = engine::makeHeldCopy(path, file, to, tw, th, why);
            if (!line) {
                std::cerr << "fk_held_copies: " << path << " at " << tw << "x" << th << ": " << why << "\n";
                return 1;
            }
            index.push_back(*line);
        }
    }
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(dir / "index.txt");
    for (const std::string& line : index) out << line << "\n";
    out.close();
    if (!out) {
        std::cerr << "fk_held_copies: cannot write " << (dir / "index.txt").string() << "\n";
        return 1;
    }
    std::cout << "fk_held_copies: " << index.size() << " copies in " << dir.string() << "\n";
    return 0;
}
