/*
 * Queues picture jobs in jobs_ in the order they are added, each with a path, a size and a paint
 * function that is stored rather than run here.
 */
#include "Art.h"

namespace art {

// Ads/Banner becomes Ads/EnBanner; a path without a slash gets En at its front.
std::string englishVariant(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return "En" + path;
    return path.substr(0, slash + 1) + "En" + path.substr(slash + 1);
}

void Registry::add(std::string path, int w, int h, std::function<void(cairo_t*)> draw) {
    jobs_.push_back({std::move(path), w, h, std::move(draw), false});
}

void Registry::addLocked(std::string path, int w, int h, std::function<void(cairo_t*)> draw) {
    jobs_.push_back({std::move(path), w, h, std::move(draw), true});
}

void Registry::addSilhouette(std::string path, int w, int h, std::function<void(cairo_t*)> draw) {
    jobs_.push_back({std::move(path), w, h, std::move(draw), false, true});
}

void Registry::addLocalized(const std::string& path, int w, int h,
                            const std::function<void(cairo_t*, Lang)>& draw) {
    // Both lambdas copy draw, because the stored jobs can outlive the reference passed in.
    add(path, w, h, [draw](cairo_t* cr) { draw(cr, Lang::Ar); });
    add(englishVariant(path), w, h, [draw](cairo_t* cr) { draw(cr, Lang::En); });
}

}  // namespace art
