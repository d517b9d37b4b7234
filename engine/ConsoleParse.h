#pragma once
// Small parsing helpers shared by the console's commands and queries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::console {

// Whole-string numbers only: "12" parses, "12x" and "" do not.
std::optional<int> parseInt(std::string_view s);
std::optional<double> parseFloat(std::string_view s);

// The words joined by single blanks, re-quoted where a word needs it, as a script would write them.
std::string joinWords(const std::vector<std::string>& words);

// `got OP expected`: numeric when both sides are numbers, else by string. Empty for a bad OP.
std::optional<bool> compare(const std::string& got, std::string_view op, const std::string& expected);

}  // namespace engine::console
