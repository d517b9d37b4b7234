#pragma once
// A platform service: a client of something outside the game (an ad network, a purchase
// service) whose answers arrive later, as notifications. The World owns its services and gives
// each a turn at one fixed point of every frame (after the pointer, before the per-frame
// updates); a service hands out its queued notifications only there, so the game's handlers run
// one at a time on the frame's thread, never from inside another handler or a callback of the
// platform.
//
// Lifecycle: added once (start-up or a test), alive until the World goes. `deliver` gets the
// frame's real elapsed seconds: services keep their own clocks, unaffected by the time scale.
namespace engine {

class PlatformService {
public:
    virtual ~PlatformService() = default;
    // Advances the service's clock and delivers the notifications that are due.
    virtual void deliver(float unscaledSeconds) = 0;
};

}  // namespace engine
