#pragma once
// One ad on the screen, drawn by the game itself: the desktop networks show their ads as the
// game's own full-screen panels over whatever scene is running.
//
// - Interstitial: a card; its close button appears after `closableAfter` seconds; a tap on the
//   card is the "leave the game" click (the desktop opens nothing).
// - Rewarded video: plays `playSeconds` with a countdown and a progress bar; its close button is
//   there from the start (closing before the end earns nothing); at the end it says the reward
//   is earned and waits to be closed.
// - Partner video: plays like the rewarded one, closable after `closableAfter` seconds.
// - Banner: a strip along the top of the screen that leaves the rest of the screen to the game.
//
// The panel's objects belong to the scene they were shown in and go with it; gone() then says so.
// All its time is real time: ads play on while the game is stopped (time scale 0).
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Ui.h"

namespace engine {
class World;
}

namespace monetization {

class AdPanel {
public:
    enum class Style { Interstitial, RewardedVideo, PartnerVideo, Banner };
    static constexpr int kOrder = 900;  // above every window, panel and tutorial of the game
    static constexpr float kClosableAfter = 3.0f;
    static constexpr float kPlaySeconds = 6.0f;
    // The banner: 320 x 50 scaled, along the top edge of the screen (y up to 10).
    static constexpr engine::Vec2 kBannerSize{16.0f, 2.5f};
    static constexpr engine::Vec2 kBannerCentre{0.0f, 10.0f - kBannerSize.y / 2};

    // `onClose` runs when the player taps the close button, `onTap` when the ad itself is tapped.
    AdPanel(engine::World& world, Style style, std::function<void()> onClose,
            std::function<void()> onTap);

    // Advances the panel by real seconds; true in the call in which the video reaches its end.
    bool tick(float seconds);
    // Plays the video to its end at once (the next tick reports the end).
    void finishNow();
    bool ended() const { return elapsed_ >= kPlaySeconds; }
    bool gone() const;
    // Takes the panel off the screen.
    void remove();
    Style style() const { return style_; }

    // Object names the scripts use.
    static std::string rootName(Style style);
    static std::string closeName(Style style);

private:
    void build(engine::World& world, std::function<void()> onClose, std::function<void()> onTap);
    void show(const engine::ObjectRef& ref, bool active);

    Style style_;
    float elapsed_ = 0.0f;
    bool endReported_ = false;
    engine::ObjectRef root_, close_, done_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Image> progress_;
};

}  // namespace monetization
