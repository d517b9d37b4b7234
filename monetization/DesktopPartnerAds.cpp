/*
 * Keeps one video in stock: initialize() starts a fetch, its queued answer sets ready_, show()
 * spends the video on a panel, and closing that panel fetches the next. deliver() drives both the
 * panel and the queue.
 */
#include "monetization/DesktopPartnerAds.h"

#include "engine/Log.h"

namespace monetization {

void DesktopPartnerAds::initialize(const std::string&, bool) {
    ++initializations_;
    initialized_ = true;
    if (!ready_ && !fetching_) fetch();
}

void DesktopPartnerAds::fetch() {
    fetching_ = true;
    // Taken at the start of the fetch and used up by it; later fetches succeed again.
    const bool ok = nextLoad_.value_or(true);
    nextLoad_.reset();
    queue_.post(kLoadSeconds, [this, ok] {
        fetching_ = false;
        // After a failure no new fetch starts by itself; another initialize() call is what tries
        // again.
        ready_ = ok;
        if (!ok) engine::logLine("ads: the partner network has no video to show");
    });
}

bool DesktopPartnerAds::isReady(const std::string& placement) const {
    return initialized_ && ready_ && placement == kPlacement;
}

void DesktopPartnerAds::show() {
    if (!ready_ || (panel_ && !panel_->gone())) return;
    // Cleared at once so that one fetched video is shown only once.
    ready_ = false;
    ++shows_;
    panel_.emplace(world_, AdPanel::Style::PartnerVideo, [this] { closed(); }, [] {
        engine::logLine("ads: the ad's page would open now; the desktop build opens nothing");
    });
}

void DesktopPartnerAds::closed() {
    if (panel_) panel_->remove();
    panel_.reset();
    fetch();
}

bool DesktopPartnerAds::closeAd() {
    if (!panel_ || panel_->gone()) return false;
    closed();
    return true;
}

void DesktopPartnerAds::deliver(float seconds) {
    if (panel_) {
        if (panel_->gone()) closed();  // its scene was left under it
        else panel_->tick(seconds);
    }
    queue_.deliver(seconds);
}

}  // namespace monetization
