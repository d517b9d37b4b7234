#pragma once
// What the game needs from its two ad networks, and nothing more.
//
// The first network serves banners, interstitials and rewarded videos; the second one a video
// for a named placement. Both are platform services (engine/PlatformService.h): every
// notification reaches the game at the frame's fixed delivery point, one at a time, on the
// frame's thread. The desktop build plugs in DesktopMobileAds and DesktopPartnerAds; a phone
// build plugs in adapters to the real client libraries behind the same classes.
#include <functional>
#include <memory>
#include <string>

#include "engine/PlatformService.h"

namespace monetization {

// An ad request; a non-empty test-device id asks the network to serve test ads to this device.
struct AdRequest {
    std::string testDeviceId;
};

struct AdSize {
    int width = 320;
    int height = 50;
};
enum class AdPosition { Top };

// The notifications of one ad. An empty handler is not registered; assigning {} unregisters it.
// The handler that is registered when a notification is delivered is the one that runs.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
    std::function<void()> userEarnedReward;
};

// A banner, interstitial or rewarded ad of the first network. A banner shows itself once it has
// loaded; the others show when asked, if they have loaded. Each loaded ad shows once.
class Ad {
public:
    virtual ~Ad() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    // Takes the ad off the screen and drops its notifications still to come.
    virtual void destroy() = 0;

    AdHandlers handlers;
};

class MobileAds : public engine::PlatformService {
public:
    virtual void initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<Ad> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) = 0;
    virtual std::shared_ptr<Ad> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<Ad> createRewardedAd(const std::string& unitId) = 0;
};

// The second network: it fetches its placements' videos by itself once initialized.
class PartnerAds : public engine::PlatformService {
public:
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    // Shows the default video ad (the one of the ready placement).
    virtual void show() = 0;
};

}  // namespace monetization
