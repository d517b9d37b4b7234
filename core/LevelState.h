#pragma once
// The shared level state: the class-wide values through which the components of a running level
// cooperate. Each value is a static member of its owner class, where its reset moment is noted.
// registerLevelState() names every one of them for the console's `state Class.field`.

namespace core {

void registerLevelState();

}  // namespace core
