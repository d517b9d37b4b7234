#pragma once
// Reading the game's JSON data files (level designs, restaurant layouts) field by field. A bad
// field throws FieldError inside the parser that reads it, which turns it into one error line
// naming the file and the field; nothing here escapes a parser.
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace jsonfields {

using nlohmann::json;

// A bad field: where it is and what is wrong.
struct FieldError {
    std::string field;
    std::string what;
};

// `where` is the path of the object with a trailing dot ("customers[2]."), or "" at the top.
void rejectUnknown(const json& object, const std::string& where,
                   std::initializer_list<std::string_view> known);
const json& required(const json& object, const std::string& where, const char* name);
int integer(const json& v, const std::string& field, int lo, int hi);
// A positive (or, with allowZero, non-negative) number of at most `hi`.
float number(const json& v, const std::string& field, float hi, bool allowZero);
// Any finite number.
float coordinate(const json& v, const std::string& field);
engine::Vec2 vec2(const json& v, const std::string& field);
std::string text(const json& v, const std::string& field);
bool flag(const json& v, const std::string& field);

// Parses `content` and hands the root to `read`; false with "FILE: FIELD: WHAT" on any error.
template <class Read>
bool parseWith(std::string_view content, std::string_view fileName, std::string& error, Read&& read) {
    const json root = json::parse(content.begin(), content.end(), nullptr, false);
    if (root.is_discarded()) {
        error = std::string(fileName) + ": not valid JSON";
        return false;
    }
    try {
        read(root);
        return true;
    } catch (const FieldError& e) {
        error = std::string(fileName) + ": " + e.field + ": " + e.what;
    } catch (const json::exception& e) {
        error = std::string(fileName) + ": " + e.what();
    }
    return false;
}

// The largest data file read: the game's own are a few KB.
inline constexpr size_t kMaxFileBytes = 1 << 20;
// The whole file, a regular one of at most kMaxFileBytes; false with "PATH: why" ("cannot be
// read (...)", "is not a regular file", ...).
bool readFile(const std::string& path, std::string& content, std::string& error);

}  // namespace jsonfields
