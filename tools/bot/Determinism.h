#pragma once
// Replays and the balance runs rely on a level playing out the same way each time: a busy level
// of each restaurant (late in the campaign, every upgrade owned, all four seats filling), played
// to its results by the skilled bot from the same save and seed, must end with the same save
// (every key and value) and the same counters. A run with another seed must differ somewhere, or
// the comparison would prove nothing.
#include <cstdint>
#include <ostream>
#include <string>

namespace bot {

// Plays each restaurant's busy level three times in fresh folders under `dataRoot` (seed, seed
// again, seed + 1) and prints what differs. True when the two same-seed runs match whole and the
// other seed's run differs.
bool checkDeterminism(std::ostream& out, const std::string& dataRoot, uint32_t seed);

}  // namespace bot
