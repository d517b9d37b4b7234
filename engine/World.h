#pragma once
// The World: owner of the running scene's objects and the engine's per-process state (time,
// pointer, contacts, delayed calls, scene registry, services). One World per process in the game;
// tests make their own.
//
// frame() runs one frame in the fixed order documented in docs/ARCHITECTURE.md.
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/MusicPlayer.h"
#include "engine/PlatformService.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Services.h"
#include "engine/Time.h"

namespace engine {

class Button;

using SceneBuilder = std::function<void(World&)>;

class World {
public:
    World(PrefStore& prefs, TextService& text, AudioDevice& audio);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects -------------------------------------------------------------------------
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A template: never updated, drawn, found or hit; only copied by instantiate().
    SceneObject& createTemplate(std::string name, SceneObject* parent = nullptr);
    // Copies `original` with its components and children; references inside the copied tree
    // point into the copy. The copy's root is named "<name>(Clone)" and stands at `position`.
    SceneObject& instantiate(const SceneObject& original, Vec2 position, float rotation = 0.0f,
                             SceneObject* parent = nullptr);
    // Marks the object and its subtree for destruction at the end of this frame.
    void destroy(SceneObject& object);
    SceneObject* get(const ObjectRef& ref) const;

    // Active, non-template objects only. Name lookups are exact.
    SceneObject* find(std::string_view name) const;
    void findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    // Every live object, active or not, templates excluded, in creation order.
    template <class F>
    void forEachObject(F&& f) const {
        for (const auto& slot : slots_)
            if (slot.object && !slot.object->template_ && !slot.object->destroyed_) f(*slot.object);
    }
    // Every live object including templates (asset checks look at what copies would show).
    template <class F>
    void forEachObjectAndTemplate(F&& f) const {
        for (const auto& slot : slots_)
            if (slot.object && !slot.object->destroyed_) f(*slot.object);
    }
    // Like find() but also finds inactive objects (used by tests and the console's paths).
    SceneObject* findAny(std::string_view name) const;

    // ---- scenes --------------------------------------------------------------------------
    void registerScene(int number, std::string name, SceneBuilder builder);
    // Queued: the scene is replaced at the end of the current frame. False if unknown.
    bool loadScene(int number);
    bool loadScene(std::string_view name);
    // Loads a scene built by `builder` under the given number and name.
    void loadSceneWith(int number, std::string name, SceneBuilder builder);
    // Builds `part` into every scene loaded from now on, after the scene's own builder (a notice
    // the game shows on any screen).
    void addToEveryScene(SceneBuilder part) { everyScene_.push_back(std::move(part)); }
    // Replaces the scene now (outside a frame: start-up, tests, the console).
    void flushSceneLoad();
    // Asked before a queued scene replaces the current one: false while the scene's files are
    // not at hand yet (a web page still fetching them). The load then stays queued, the current
    // scene goes on, and the gate is asked again at the end of every frame. None: always ready.
    using SceneGate = std::function<bool(const std::string& name)>;
    void setSceneGate(SceneGate gate) { sceneGate_ = std::move(gate); }
    const std::string& sceneName() const { return sceneName_; }
    int sceneNumber() const { return sceneNumber_; }
    bool hasPendingLoad() const { return pendingLoad_.has; }
    int sceneNumberOf(std::string_view name) const;  // -1 when unknown
    bool hasScene(int number) const;
    // How many scenes have been loaded so far (caches keyed to a scene watch it).
    uint64_t sceneLoads() const { return sceneLoads_; }

    // ---- time ----------------------------------------------------------------------------
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    float deltaTime() const { return time_.deltaTime; }
    float timeScale() const { return time_.timeScale; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

    // ---- pointer (world coordinates) -----------------------------------------------------
    void pointerDown(Vec2 p);
    // A press by a finger: a press that lands on nothing takes the nearest thing that could be
    // pressed, were it at least `reach` world units across (a fingertip's width; small places
    // stay easy to hit on a small screen). Its release clicks a button within the same reach.
    void fingerDown(Vec2 p, float reach);
    void pointerMove(Vec2 p);
    void pointerUp();
    Vec2 pointerPosition() const { return pointer_.position; }
    bool pointerHeld() const { return pointer_.held; }
    SceneObject* pointerCapture() const { return pointer_.capture.get(); }
    // Runs a button's click handlers as a release over it would; false (and why) if it can't.
    bool click(SceneObject& object, std::string* why = nullptr);

    // ---- execution order -----------------------------------------------------------------
    // Overrides the per-class order (lower runs earlier) for every current and future component.
    void setExecutionOrder(std::string_view typeName, int order);

    // ---- the frame -----------------------------------------------------------------------
    // Runs one frame of `unscaledSeconds` real time. `draw` (optional) is step 7.
    void frame(float unscaledSeconds, const std::function<void()>& draw = {});

    // ---- services ------------------------------------------------------------------------
    PrefStore& prefs() { return prefs_; }
    TextService& text() { return text_; }
    AudioDevice& audio() { return audio_; }
    MusicPlayer& music() { return music_; }
    // Uniform random int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int randomInt(int minInclusive, int maxExclusive);
    void seed(uint32_t s) { rng_.seed(s); }
    // Platform services (engine/PlatformService.h), owned by the World, in the order added.
    template <class T>
    T& addPlatformService(std::unique_ptr<T> service) {
        T& s = *service;
        platformServices_.push_back(std::move(service));
        return s;
    }
    // The first service of type T (or derived from it); nullptr when there is none.
    template <class T>
    T* platformService() const {
        for (const auto& s : platformServices_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Where this run keeps its files (saves, log); empty when it keeps none (tests).
    const std::string& dataFolder() const { return dataFolder_; }
    void setDataFolder(std::string folder) { dataFolder_ = std::move(folder); }

    // ---- used by the engine's own components ---------------------------------------------
    void registerCollider(BoxCollider* c);
    void unregisterCollider(BoxCollider* c);
    void registerButton(Button* b);
    void unregisterButton(Button* b);
    uint64_t nextSequence() { return ++sequence_; }
    void scheduleCall(Component& c, float seconds, Component::Thunk thunk,
                      const std::array<std::byte, 16>& fn);
    bool hasPendingCall(const Component& c, const std::array<std::byte, 16>& fn) const;
    // Delayed calls not yet run (tests check that they do not pile up).
    size_t pendingCallCount() const { return calls_.size(); }
    void componentAttached(Component& c, int defaultOrder);
    void objectActivated(SceneObject& o);

private:
    struct Slot {
        std::unique_ptr<SceneObject> object;
        uint32_t generation = 1;
    };
    struct DelayedCall {
        ObjectRef owner;
        Component* target;
        double due;
        uint64_t sequence;
        Component::Thunk thunk;
        std::array<std::byte, 16> fn;
    };
    struct Contact {
        uint64_t key;  // (lower collider id << 32) | higher collider id
        ObjectRef a, b;
        std::string aName, aTag, bName, bTag;
        bool seen;
        bool fresh;
    };
    enum class ContactEvent { Begin, Stay, End };
    SceneGate sceneGate_;
    struct PendingLoad {
        bool has = false;
        int number = -1;
        std::string name;
        SceneBuilder builder;
    };
    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        Vec2 position;
        float reach = 0;  // a finger's press: how wide a target it may take
    };
    struct PointerState {
        Vec2 position{};
        bool held = false;
        float reach = 0;  // of the press held
        ObjectRef capture;       // the pressed collider object
        ObjectRef pressedButton; // the pressed UI button
    };
    struct SceneEntry {
        int number;
        std::string name;
        SceneBuilder builder;
    };

    SceneObject& makeObject(std::string name, SceneObject* parent, bool isTemplate);
    SceneObject& cloneTree(const SceneObject& original, SceneObject* parent,
                           std::vector<std::pair<const SceneObject*, SceneObject*>>& map);
    void createComponents(SceneObject& o);
    void createOwnComponents(SceneObject& o);
    void create(Component& c);
    // Runs a component's hook; an exception it throws is logged, never let out of the frame.
    template <class F>
    void guarded(Component& c, const char* hook, F&& f);
    void reportThrow(const Component& c, const char* hook, const char* what);
    void destroyNow(SceneObject& o);
    void clearScene();

    // The frame's steps.
    void readInput();
    void runPhysicsSteps();
    void physicsStep();
    void updateContacts();
    void chooseSweepAxis(size_t passes, size_t boxes);  // see WorldPhysics.cpp
    void sendContact(const Contact& k, ContactEvent event);
    void routePointer();
    void deliverPlatformNotifications();
    void runUpdates();
    void runDueDelayedCalls();
    void runLateUpdates();
    void endFrame();
    void flushDestroys();

    void sortComponentsIfNeeded();
    template <class F>
    void forEachRunnable(FrameHook hook, F&& f);
    template <class F>
    void dispatch(SceneObject& o, F&& f);
    void pressAt(Vec2 p, float reach);
    // The button or collider object nearest p among those that would hold it at `reach` across
    // (what a finger's press that landed on nothing meant), above `over` (what swallowed it).
    Button* buttonInReach(Vec2 p, float reach, const SceneObject* over) const;
    SceneObject* colliderInReach(Vec2 p, float reach) const;
    void release();
    // The topmost UI object under p that takes presses, and its button if it has one.
    SceneObject* uiAt(Vec2 p, Button** button) const;
    static bool isAbove(const SceneObject& a, const SceneObject* b);

    PrefStore& prefs_;
    TextService& text_;
    AudioDevice& audio_;
    MusicPlayer music_{audio_};
    std::mt19937 rng_{12345};

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // The live components that have each frame hook (FrameHook bit i: list i), each list in
    // execution order: a frame's passes touch only the components they call.
    std::array<std::vector<Component*>, 3> runLists_;
    bool componentsDirty_ = false;
    std::unordered_map<std::string, int> orderOverrides_;
    std::vector<ObjectRef> pendingDestroy_;
    uint64_t sequence_ = 0;
    bool building_ = false;  // during a scene build creation waits for the whole scene

    std::vector<BoxCollider*> colliders_;
    std::vector<Button*> buttons_;
    std::vector<Contact> contacts_;
    struct Touch {
        uint64_t key;
        BoxCollider* a;
        BoxCollider* b;
    };
    std::vector<Touch> touching_;        // scratch: this step's overlapping pairs, by key
    std::vector<Contact> nextContacts_;  // scratch: the contacts after this step
    // Every registered collider with its last world box and what the box was made from, kept in
    // the order of the boxes' min x: a box is remade only when its collider or object moved, and
    // a step's reordering is a few swaps.
    struct SweepEntry {
        BoxCollider* collider;
        ColliderShape shape;
        SceneObject::WorldTransform madeFrom;
        Vec2 size, offset;
        bool made;
        bool live;
    };
    std::vector<SweepEntry> sweep_;
    // Scratch: the live boxes of sweep_ in its order, small enough that the sweep's inner loop
    // reads a few cache lines instead of whole entries.
    struct SweepBox {
        float lo, hi;            // along the sweep's axis
        float otherLo, otherHi;  // along the other one
        const SceneObject* object;
        uint32_t entry;  // its index in sweep_
    };
    std::vector<SweepBox> boxes_;
    // The axis the sweep runs along (0: x, 1: y), and the pairs each axis passed over at its
    // last sweep (0: not known).
    int sweepAxis_ = 0;
    size_t sweepPasses_[2] = {0, 0};
    uint32_t sweepsSinceProbe_ = 0;
    bool sweepResort_ = false;  // the axis changed: sort sweep_ along the new one
    std::vector<DelayedCall> calls_;
    std::vector<DelayedCall> dueCalls_;  // scratch: the calls run this frame
    uint64_t callSequence_ = 0;

    std::vector<PointerEvent> pointerEvents_;  // queued by the host
    std::vector<PointerEvent> frameEvents_;    // this frame's, taken at step 1
    PointerState pointer_;

    std::vector<SceneEntry> scenes_;
    PendingLoad pendingLoad_;
    std::vector<SceneBuilder> everyScene_;
    std::string sceneName_;
    int sceneNumber_ = -1;

    Time time_;
    bool inFrame_ = false;
    bool clicking_ = false;  // a button's handlers are running (outside a frame: the console)
    int throwsReported_ = 0;
    uint64_t sceneLoads_ = 0;

    std::string dataFolder_;
    std::vector<std::unique_ptr<PlatformService>> platformServices_;
};

// Runs `f` on every created, enabled component of an active object, stopping if it goes
// inactive midway (a handler may deactivate its own object).
template <class F>
void World::dispatch(SceneObject& o, F&& f) {
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        if (c.created_ && c.enabled) guarded(c, "an event", [&] { f(c); });
    }
}

template <class F>
void World::guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportThrow(c, hook, e.what());
    } catch (...) {
        reportThrow(c, hook, "an unknown exception");
    }
}

// Every handle's get() comes here: kept inline, it is a bounds check and a generation compare.
inline SceneObject* World::get(const ObjectRef& ref) const {
    if (ref.index() >= slots_.size()) return nullptr;
    const Slot& slot = slots_[ref.index()];
    return slot.generation == ref.generation() ? slot.object.get() : nullptr;
}

inline SceneObject* ObjectRef::get() const { return world_ ? world_->get(*this) : nullptr; }

}  // namespace engine
