#pragma once
// Temporary stand-ins for the services that land from other branches (the SQLite store, the TTF
// text service, the software canvas). Deleted once they are merged.
#include <map>
#include <string>
#include <variant>

#include "engine/Prefs.h"
#include "engine/Services.h"

namespace engine::standin {

class Prefs : public PrefStore {
public:
    explicit Prefs(const std::string&) {}
    int getInt(std::string_view k, int f = 0) const override { return get<int>(k, f); }
    float getFloat(std::string_view k, float f = 0) const override { return get<float>(k, f); }
    std::string getString(std::string_view k, std::string_view f = {}) const override {
        return get<std::string>(k, std::string(f));
    }
    void setInt(std::string_view k, int v) override { values_[std::string(k)] = v; }
    void setFloat(std::string_view k, float v) override { values_[std::string(k)] = v; }
    void setString(std::string_view k, std::string_view v) override { values_[std::string(k)] = std::string(v); }
    bool hasKey(std::string_view k) const override { return values_.count(std::string(k)) > 0; }
    void deleteAll() override { values_.clear(); }
    void commitFrame() override {}

private:
    template <class T>
    T get(std::string_view k, T fallback) const {
        auto it = values_.find(std::string(k));
        if (it == values_.end()) return fallback;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

class Text : public TextService {
public:
    std::vector<TextLine> layout(std::string_view, float, std::string_view utf8, float) override {
        return {TextLine{0, 0, static_cast<int>(utf8.size())}};
    }
    bool hasGlyphs(std::string_view, std::string_view) override { return true; }
};

}  // namespace engine::standin
