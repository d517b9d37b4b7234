#include "engine/Format.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string formatInt(long long v) { return std::to_string(v); }

std::string formatFloat(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    std::string s = buf;
    // %g switches to exponent form for large or tiny numbers; keep it, but never "-0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace engine
