#pragma once
// The desktop build's ad networks and purchase service: installs them as the World's platform
// services and, when a console runs, the `ads` and `store` commands that steer them
// (docs/automation.md).
namespace engine {
class Console;
class World;
}  // namespace engine

namespace monetization {

void installDesktopMonetization(engine::World& world, engine::Console* console);

}  // namespace monetization
