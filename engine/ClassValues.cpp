/*
 * Keeps a process-wide map from dotted names to typed pointers and formats the pointed-to value
 * when asked. Tables add their entries through registerClassValue as they are constructed. A
 * lookup reads through the stored pointer, so it gives the value of that moment, and the variable
 * must outlive every lookup.
 */
#include "engine/ClassValues.h"

#include <algorithm>
#include <map>

#include "engine/Fields.h"
#include "engine/Format.h"

namespace engine {
namespace {
// A function-local static is built on first use, so tables constructed during static
// initialisation in other source files find it ready. std::less<> lets find() take a string_view
// without building a string.
std::map<std::string, ClassValuePtr, std::less<>>& registry() {
    static std::map<std::string, ClassValuePtr, std::less<>> r;
    return r;
}
}  // namespace

void registerClassValue(std::string name, ClassValuePtr value) {
    // A name registered twice keeps the later pointer.
    registry()[std::move(name)] = value;
}

bool readClassValue(std::string_view name, std::string& out) {
    auto it = registry().find(name);
    if (it == registry().end()) return false;
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) out = formatInt(*p);
            else if constexpr (std::is_same_v<T, float>) out = formatFloat(*p);
            else if constexpr (std::is_same_v<T, bool>) out = *p ? "true" : "false";
            else out = *p;
        },
        it->second);
    return true;
}

ClassValues::ClassValues(std::string_view className, std::initializer_list<Value> values) : className_(className) {
    for (const Value& v : values) add(v.field, v.value);
}

ClassValues& ClassValues::numbered(std::string_view before, std::string_view after,
                                   std::initializer_list<ClassValuePtr> values) {
    int n = 0;
    for (const ClassValuePtr& v : values) add(NumberedName(before, ++n, after).view(), v);
    return *this;
}

void ClassValues::add(std::string_view field, ClassValuePtr value) {
    std::string name(className_);
    name += '.';
    name += field;
    registerClassValue(std::move(name), value);
}

std::vector<std::string> classValueNames() {
    std::vector<std::string> names;
    for (const auto& [name, value] : registry()) names.push_back(name);
    return names;
}

}  // namespace engine
