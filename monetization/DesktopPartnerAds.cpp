/*
 * Plays the partner network on a timer: a fetch posts its result to the queue, a ready video is
 * shown in a panel, and closing it starts the next fetch. The World's deliver() call drives both
 * the panel and the queue.
 */
#include "monetization/DesktopPartnerAds.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace monetization {

void DesktopPartnerAds::initialize(const std::string&, bool) {
    ++initializations_;
    initialized_ = true;
    if (!ready_ && !fetching_) fetch();
}

void DesktopPartnerAds::fetch() {
    fetching_ = true;
    // The steering value is used up when the fetch starts, so setNextLoad() during a fetch affects
    // the one after it.
    const bool ok = nextLoad_.value_or(true);
    nextLoad_.reset();
    queue_.post(kLoadSeconds, [this, ok] {
        fetching_ = false;
        ready_ = ok;
        if (!ok) engine::logLine("ads: the partner network has no video to show");
    });
}

FullScreenPacing* DesktopPartnerAds::pacing() const { return world_.platformService<FullScreenPacing>(); }

bool DesktopPartnerAds::isReady(const std::string& placement) const {
    const FullScreenPacing* caps = pacing();
    return initialized_ && ready_ && placement == kPlacement && (!caps || caps->allowsShow());
}

void DesktopPartnerAds::show() {
    if (!isReady(kPlacement) || (panel_ && !panel_->gone())) return;
    ready_ = false;
    ++shows_;
    // Holding the token marks the screen as taken for the other network too; closed() gives it
    // back.
    if (FullScreenPacing* caps = pacing()) screenToken_ = caps->opened();
    panel_.emplace(world_, AdPanel::Style::PartnerVideo, [this] { closed(); }, [] {
        engine::logLine("ads: the ad's page would open now; the desktop build opens nothing");
    });
}

void DesktopPartnerAds::closed() {
    if (panel_) panel_->remove();
    panel_.reset();
    screenToken_.reset();
    fetch();
}

bool DesktopPartnerAds::closeAd() {
    if (!panel_ || panel_->gone()) return false;
    closed();
    return true;
}

void DesktopPartnerAds::deliver(float seconds) {
    if (panel_) {
        // A panel that vanished with its scene must still release the token and fetch the next
        // video.
        if (panel_->gone()) closed();  // its scene was left under it
        else panel_->tick(seconds);
    }
    queue_.deliver(seconds);
}

}  // namespace monetization
