/*
 * Turns JSON values into checked C++ values, one function per kind. The field readers throw
 * FieldError with the field's path at the first mismatch, so a caller never goes on with a
 * rejected value. Reading a whole file reports differently, through its result and an error text.
 */
#include "scenes/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Files.h"

namespace jsonfields {

// Checks names only, not presence, so a misspelt optional field is reported instead of being
// ignored.
void rejectUnknown(const json& object, const std::string& where,
                   std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw FieldError{where + key, "unknown field"};
}

// The result refers into `object`, which must outlive it. A field set to null counts as present.
const json& required(const json& object, const std::string& where, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) throw FieldError{where + name, "missing"};
    return *it;
}

int integer(const json& v, const std::string& field, int lo, int hi) {
    // A number written as 3.0 is stored as floating point and is refused here.
    if (!v.is_number_integer()) throw FieldError{field, "must be a whole number"};
    const long long n = v.get<long long>();
    // Both bounds are allowed. Comparing before the cast to int means 5000000000 is reported, not
    // cut down to another number.
    if (n < lo || n > hi)
        throw FieldError{field, std::to_string(n) + " is out of range " + std::to_string(lo) +
                                    " to " + std::to_string(hi)};
    return static_cast<int>(n);
}

float number(const json& v, const std::string& field, float hi, bool allowZero) {
    if (!v.is_number()) throw FieldError{field, "must be a number"};
    const double d = v.get<double>();
    // Written as a negation so that NaN, which fails every comparison, is refused too. With `hi`
    // 5, 5 passes, 5.1 fails, and 0 passes only with allowZero.
    if (!(allowZero ? d >= 0 : d > 0) || d > hi) {
        std::ostringstream msg;
        msg << d << " is out of range (" << (allowZero ? "0" : "above 0") << " to " << hi << ")";
        throw FieldError{field, msg.str()};
    }
    return static_cast<float>(d);
}

float coordinate(const json& v, const std::string& field) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) throw FieldError{field, "must be a number"};
    return v.get<float>();
}

engine::Vec2 vec2(const json& v, const std::string& field) {
    if (!v.is_array() || v.size() != 2) throw FieldError{field, "must be [x, y]"};
    // The index joins the path, so a bad y in "at" is reported as "at[1]".
    return {coordinate(v[0], field + "[0]"), coordinate(v[1], field + "[1]")};
}

std::string text(const json& v, const std::string& field) {
    if (!v.is_string()) throw FieldError{field, "must be a text"};
    return v.get<std::string>();
}

bool flag(const json& v, const std::string& field) {
    if (!v.is_boolean()) throw FieldError{field, "must be true or false"};
    return v.get<bool>();
}

bool readFile(const std::string& path, std::string& content, std::string& error) {
    std::string why;
    // `error` is left untouched on success.
    if (engine::readRegularFile(path, kMaxFileBytes, content, why)) return true;
    error = path + ": " + why;
    return false;
}

}  // namespace jsonfields
