#pragma once
// The in-memory half of every preference store: the typed value map and the bookkeeping of what
// changed since the last commit. MemoryPrefStore forgets on commit; SqlitePrefStore writes the
// changes to disk.
//
// Each key holds one typed value. Reading a key with another type than it holds returns the
// fallback; writing it with another type replaces it. A write that leaves the key's type and value
// as they were (bit for bit, for floats) changes nothing and marks nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Prefs.h"

namespace engine {

class CachedPrefStore : public PrefStore {
public:
    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) const override;
    void deleteAll() override;
    std::vector<std::pair<std::string, PrefValue>> entries() const override;
    void setMergeRule(PrefMergeRule rule) override { mergeRule_ = std::move(rule); }
    const std::vector<PrefEvent>& events() const override { return events_; }

    // True while some write or an erase-all has not been committed yet.
    bool hasUnsavedChanges() const { return clearPending_ || !dirty_.empty(); }

    // Every write that changes a value (and every erase-all) counts one; markSaved() saves the count.
    uint64_t writeMark() const override { return writes_; }
    bool isSaved(uint64_t mark) const override { return mark <= savedWrites_; }

protected:
    // Hashes std::string and std::string_view alike, so a lookup by view allocates nothing.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct Entry {
        PrefValue value;
        bool dirty = false;
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    using Change = Map::value_type;

    // The keys changed since the last commit (each once) with their current values.
    const std::vector<Change*>& changes() const { return dirty_; }
    // True when the stored table must be emptied before the changes are written.
    bool clearPending() const { return clearPending_; }
    // The changes have reached storage: nothing is pending any more.
    void markSaved();
    // Puts a value read back from storage into the map, not marked as changed. A key this run
    // has changed since its last commit keeps the run's value while storage still holds
    // `started`, the value the run started from (null: absent); when storage holds another one,
    // the merge rule decides and the key stays changed.
    void loadValue(std::string key, PrefValue saved, const PrefValue* started = nullptr);
    // Forgets an erase-all that has not reached storage; the values stay as they are.
    void dropPendingErase() { clearPending_ = false; }
    // Marks every value as changed, for storage that has lost them all.
    void markAllChanged();
    void noteEvent(PrefEvent event) { events_.push_back(event); }

private:
    const PrefValue* find(std::string_view key) const;
    template <typename T, typename V>
    void store(std::string_view key, V&& value);

    Map values_;
    // Node pointers stay valid across rehashing; the vector keeps its capacity, so a steady
    // stream of writes to known keys allocates nothing.
    std::vector<Change*> dirty_;
    bool clearPending_ = false;
    PrefMergeRule mergeRule_;
    std::vector<PrefEvent> events_;
    uint64_t writes_ = 0;
    uint64_t savedWrites_ = 0;
};

}  // namespace engine
