#pragma once
// The game's number formats for labels and the console: integers in plain decimal, floats with
// at most seven significant digits, no trailing zeros and a point only when needed (70, 52.5).
#include <string>

namespace engine {

std::string formatInt(long long v);
std::string formatFloat(double v);

}  // namespace engine
