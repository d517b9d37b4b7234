#pragma once
// Words that a component composes while the game runs (a number inside a sentence): the English
// ones as they stand, the Arabic ones shaped into joined right-to-left forms the way the text
// fixer shapes its labels, so that any live label can show them.
#include <string>
#include <string_view>

namespace text {

std::string liveWords(std::string_view language, std::string_view english, std::string_view arabic);

}  // namespace text
