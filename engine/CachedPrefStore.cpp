/*
 * Holds preferences as typed values in memory and tracks which keys still have to reach storage.
 * Setters go through store(), which flags a changed entry and queues a pointer to it; a derived
 * store can write that queue and then call markSaved(). loadValue() runs the other way and settles
 * conflicts between a value read back and one changed in this run. An entry is in dirty_ exactly
 * when its dirty flag is set, so code that touches one must keep the other in step.
 */
#include "engine/CachedPrefStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

// Bitwise for floats: -0.0 differs from 0.0 and a NaN equals itself, so what is stored is
// exactly what was written and rewriting a NaN is still free.
bool sameValue(const PrefValue& held, int value) {
    const int* v = std::get_if<int>(&held);
    return v && *v == value;
}
uint32_t bitsOf(float f) {
    uint32_t bits = 0;
    // memcpy reads the bits without breaking the aliasing rules, as a pointer cast would.
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}
bool sameValue(const PrefValue& held, float value) {
    const float* v = std::get_if<float>(&held);
    return v && bitsOf(*v) == bitsOf(value);
}
bool sameValue(const PrefValue& held, std::string_view value) {
    const std::string* v = std::get_if<std::string>(&held);
    return v && *v == value;
}

}  // namespace

const PrefValue* CachedPrefStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.value;
}

int CachedPrefStore::getInt(std::string_view key, int fallback) const {
    const PrefValue* held = find(key);
    const int* v = held ? std::get_if<int>(held) : nullptr;
    return v ? *v : fallback;
}

float CachedPrefStore::getFloat(std::string_view key, float fallback) const {
    const PrefValue* held = find(key);
    const float* v = held ? std::get_if<float>(held) : nullptr;
    return v ? *v : fallback;
}

std::string CachedPrefStore::getString(std::string_view key, std::string_view fallback) const {
    const PrefValue* held = find(key);
    const std::string* v = held ? std::get_if<std::string>(held) : nullptr;
    return v ? *v : std::string(fallback);
}

bool CachedPrefStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

template <typename T, typename V>
void CachedPrefStore::store(std::string_view key, V&& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // A new key skips the comparison, so writing 0 to an absent key still counts as a change
        // instead of matching the fresh entry's default.
        it = values_.emplace(std::string(key), Entry{}).first;
    } else if (sameValue(it->second.value, value)) {
        return;
    }
    Entry& entry = it->second;
    if (T* held = std::get_if<T>(&entry.value)) {
        *held = std::forward<V>(value);  // a string keeps its buffer
    } else {
        entry.value.template emplace<T>(std::forward<V>(value));
    }
    ++writes_;
    // Writing 1, 2 and 3 to one key adds three to writes_ but queues the key once, so a commit
    // sees the last value.
    if (!entry.dirty) {
        entry.dirty = true;
        dirty_.push_back(&*it);
    }
}

void CachedPrefStore::setInt(std::string_view key, int value) { store<int>(key, value); }
// SQLite stores a NaN as NULL and the next load drops it; an infinity is no amount the game can
// use. Either comes from a fault upstream, so the value the key held is kept.
void CachedPrefStore::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        logLine("prefs: refused to save " + std::to_string(value) + " in " + std::string(key) +
                "; it keeps its value");
        return;
    }
    store<float>(key, value);
}
void CachedPrefStore::setString(std::string_view key, std::string_view value) {
    store<std::string>(key, value);
}

void CachedPrefStore::deleteAll() {
    // dirty_ points into the map's nodes, so it must be emptied with them or markSaved() would
    // follow dead pointers.
    values_.clear();
    dirty_.clear();
    clearPending_ = true;
    ++writes_;
}

std::vector<std::pair<std::string, PrefValue>> CachedPrefStore::entries() const {
    std::vector<std::pair<std::string, PrefValue>> all;
    all.reserve(values_.size());
    for (const auto& [key, entry] : values_) all.emplace_back(key, entry.value);
    // The map has no fixed order; sorting by key makes the result repeatable.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

void CachedPrefStore::markSaved() {
    for (Change* change : dirty_) change->second.dirty = false;
    dirty_.clear();
    clearPending_ = false;
    savedWrites_ = writes_;
}

// For a key changed in this run that started at 10: run 15 and saved 10 keeps 15; run back at 10
// and saved 20 takes 20; run 15 and saved 20 goes to the merge rule, or to 20 without one. The
// entry stays dirty in all three cases.
void CachedPrefStore::loadValue(std::string key, PrefValue saved, const PrefValue* started) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::move(key), Entry{std::move(saved), false});
        return;
    }
    Entry& entry = it->second;
    if (!entry.dirty) {
        entry.value = std::move(saved);
        return;
    }
    if (started && *started == saved) return;  // only the run changed it
    if (started && *started == entry.value) {  // only the save changed it
        entry.value = std::move(saved);
        return;
    }
    // saved is copied here, not moved, because the next step may still need it to replace a merged
    // NaN or infinity.
    PrefValue merged = mergeRule_ ? mergeRule_(it->first, started, saved, entry.value) : saved;
    const float* f = std::get_if<float>(&merged);
    entry.value = f && !std::isfinite(*f) ? std::move(saved) : std::move(merged);
}

void CachedPrefStore::markAllChanged() {
    for (Change& change : values_) {
        // Keys already queued are passed over, or they would be in dirty_ twice.
        if (change.second.dirty) continue;
        change.second.dirty = true;
        dirty_.push_back(&change);
    }
}

}  // namespace engine
