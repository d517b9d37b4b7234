#pragma once
// The field registry: every component lists its data-model fields once, one line a field, in
// describe(). The same list serves the automation console (obj PATH Component.field) and template
// copies (references inside a copied tree are re-pointed into the copy).
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, float& v) = 0;
    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
    virtual void field(std::string_view name, Vec2& v) = 0;
    virtual void field(std::string_view name, ObjectRef& v) = 0;
    virtual void field(std::string_view name, RefBase& v) = 0;
    virtual void field(std::string_view name, std::vector<int>& v) = 0;
    virtual void field(std::string_view name, std::vector<std::string>& v) = 0;
    virtual void field(std::string_view name, std::vector<ObjectRef>& v) = 0;
};

// A visitor that ignores every field kind it does not override.
class FieldVisitorBase : public FieldVisitor {
public:
    void field(std::string_view, int&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, bool&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, Vec2&) override {}
    void field(std::string_view, ObjectRef&) override {}
    void field(std::string_view, RefBase&) override {}
    void field(std::string_view, std::vector<int>&) override {}
    void field(std::string_view, std::vector<std::string>&) override {}
    void field(std::string_view, std::vector<ObjectRef>&) override {}
};

// Formats the named field of a describe() pass as the console prints it; empty optional if the
// component has no such field.
struct FieldReadResult {
    bool found = false;
    std::string text;
};

// "before" + n + "after" ("SpoonMover" 2 "", "Place" 2 "Pos"), built in a buffer of its own:
// nothing allocated. Names longer than the buffer come out empty.
class NumberedName {
public:
    NumberedName(std::string_view before, int n, std::string_view after) {
        char digits[12];
        const size_t count = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
        const size_t length = before.size() + count + after.size();
        if (length > sizeof name_) return;
        before.copy(name_, before.size());
        std::copy(digits, digits + count, name_ + before.size());
        after.copy(name_ + before.size() + count, after.size());
        length_ = length;
    }
    std::string_view view() const { return {name_, length_}; }

private:
    char name_[64];
    size_t length_ = 0;
};

// A numbered set of fields listed in one describe() line, in order: `before` + 1 + `after`,
// `before` + 2 + `after`, ... ("SpoonMover" 1 to 4, "Place" 1 "Pos" to 4).
template <class... T>
void numberedFields(FieldVisitor& v, std::string_view before, std::string_view after, T&... fields) {
    int n = 0;
    const auto one = [&](auto& field) {
        const NumberedName name(before, ++n, after);
        if (!name.view().empty()) v.field(name.view(), field);
    };
    (one(fields), ...);
}

}  // namespace engine
