/*
 * Turns console words into numbers, joins words back into one line and decides comparisons. The
 * number parsers return an empty optional instead of throwing, and compare() relies on that to
 * choose between numeric and text order.
 */
#include "engine/ConsoleParse.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <compare>
#include <cstdlib>
#include <string>

namespace engine::console {

namespace {
template <class T>
std::optional<T> parseWhole(std::string_view s) {
    T v{};
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    // from_chars stops at the first character it can't use, so "12x" leaves ptr short of the end
    // and is refused. A number out of range for T sets ec.
    if (s.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return v;
}

bool needsQuotes(const std::string& w) {
    return w.empty() || w.find_first_of(" \t\"#\\") != std::string::npos;
}
}  // namespace

std::optional<int> parseInt(std::string_view s) { return parseWhole<int>(s); }
// The same numbers from_chars reads (no sign '+', no spaces, no hexadecimal), through strtod:
// not every standard library we build with has from_chars for floating point yet.
std::optional<double> parseFloat(std::string_view s) {
    // strtod would skip leading blanks and accept a plus sign or hexadecimal, so those are turned
    // away first.
    if (s.empty() || s.front() == '+' || std::isspace(static_cast<unsigned char>(s.front())) ||
        s.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
    return v;
}

std::string joinWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        // An empty word is written as "", so out is empty only before the first word.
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
    // As numbers 10 is above 9, as text it is below. NaN is unordered, so only != holds for it.
    const std::partial_ordering order = a && b ? (*a <=> *b) : (got.compare(expected) <=> 0);
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    return std::nullopt;
}

}  // namespace engine::console
