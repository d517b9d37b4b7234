#pragma once
// The preference store: the game's one persistent key-value map.
//
// Contract: typed int / float / string values; an absent key reads as 0, 0.0f or "" unless the
// caller passes another fallback. Reads come from memory. A write is visible at once to every
// later read. Writes are made durable together when the frame ends (commitFrame), so one frame's
// writes land all or none. Writing the value a key already holds (same type, same value) costs
// nothing. A float that is not finite (NaN, infinity) is refused with a log line and the key
// keeps its value. Failures never throw: they are logged and retried at the next commit.
//
// A save that could not be read when the run started is never overwritten by what the run did
// meanwhile: once it can be read, every key the run changed meets the save's value through the
// merge rule the game registers (setMergeRule), and the player is told (events()).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class PrefType { None, Int, Float, String };

// Alternatives in the order of the type numbers saved on disk: 0 int, 1 float, 2 string.
using PrefValue = std::variant<int, float, std::string>;

// Decides a key that both the save and this run changed since the run last read the save (or,
// for a save it never read, since the run started). `started` is the value the run started from
// (null: the key was absent), `saved` the save's value, `run` the run's; the result is kept and
// written. The store holds no rule of its own: without one the save's value stands.
using PrefMergeRule = std::function<PrefValue(std::string_view key, const PrefValue* started,
                                              const PrefValue& saved, const PrefValue& run)>;

// What happened to the save that the player should be told about.
enum class PrefEvent {
    SetAside,  // it was damaged: it is kept aside under another name and a new save begun
    ReadLate,  // it could not be read at the start; read since, this run's changes merged in
};

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    // The type of the value `key` holds; None when absent. The default asks the typed readers
    // with two different fallbacks: a reader of the key's own type ignores its fallback, any
    // other returns it. Exact for every store that holds one typed value per key.
    virtual PrefType typeOf(std::string_view key) const {
        if (!hasKey(key)) return PrefType::None;
        if (getInt(key, 0) == getInt(key, 1)) return PrefType::Int;
        if (getFloat(key, 0.0f) == getFloat(key, 1.0f)) return PrefType::Float;
        return PrefType::String;
    }
    virtual void deleteAll() = 0;
    // Every key with its value, in key order (a copy of the saved progress, written to a file).
    virtual std::vector<std::pair<std::string, PrefValue>> entries() const = 0;

    // False while this run's changes cannot reach storage (the file cannot be written, or every
    // commit has failed for a while). They are kept and written once it works again; the game
    // tells the player meanwhile.
    virtual bool canSave() const { return true; }

    // The rule for keys changed on both sides (see PrefMergeRule); registered once at start-up.
    virtual void setMergeRule(PrefMergeRule rule) { (void)rule; }
    // Every event of this run so far, oldest first.
    virtual const std::vector<PrefEvent>& events() const {
        static const std::vector<PrefEvent> none;
        return none;
    }
    // Whether given writes have reached storage. writeMark() names every write made so far;
    // isSaved(mark) is true once all the writes up to that mark have been committed (a failed
    // commit leaves it false until a later one succeeds). A caller that must not act before a
    // write is durable (a purchase finished only once its credit is saved) takes the mark right
    // after writing and asks in a later frame.
    virtual uint64_t writeMark() const = 0;
    virtual bool isSaved(uint64_t mark) const = 0;

    // Called by the engine once at the end of every frame. Makes this frame's writes durable in
    // one transaction; a frame that changed nothing touches no disk.
    virtual void commitFrame() = 0;
};

}  // namespace engine
