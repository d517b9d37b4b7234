#include "engine/ConsoleParse.h"

#include <charconv>
#include <compare>

namespace engine::console {

namespace {
template <class T>
std::optional<T> parseWhole(std::string_view s) {
    T v{};
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return v;
}

bool needsQuotes(const std::string& w) {
    return w.empty() || w.find_first_of(" \t\"#\\") != std::string::npos;
}
}  // namespace

std::optional<int> parseInt(std::string_view s) { return parseWhole<int>(s); }
std::optional<double> parseFloat(std::string_view s) { return parseWhole<double>(s); }

std::string joinWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += ' ';
        if (!needsQuotes(w)) {
            out += w;
            continue;
        }
        out += '"';
        for (char c : w) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out;
}

std::optional<bool> compare(const std::string& got, std::string_view op, const std::string& expected) {
    const auto a = parseFloat(got), b = parseFloat(expected);
    const std::partial_ordering order = a && b ? (*a <=> *b) : (got <=> expected);
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    return std::nullopt;
}

}  // namespace engine::console
