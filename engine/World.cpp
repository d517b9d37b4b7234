/*
 * Owns the scene's objects in reusable slots and drives them frame by frame. An attached component
 * joins the run lists of its frame hooks; onCreate() follows at once or, while a tree or scene is
 * being built, after the whole of it is wired, and its hooks run from the next frame on. frame()
 * takes input, physics, pointer routing, updates and delayed calls in a fixed order. Destructions
 * wait for its end, as does a scene load asked for during it, so objects and their run list
 * entries stay put while hooks are running.
 */
#include "engine/CrashReport.h"
#include "engine/World.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Ui.h"

namespace engine {
namespace {
// A slow frame (a debugger, a hiccup) must not make the game run dozens of physics steps to
// catch up; past this the simulation just runs slower than real time for that frame.
constexpr int kMaxPhysicsStepsPerFrame = 8;

// Re-points references that name an object of the copied tree at its copy.
class RemapVisitor : public FieldVisitorBase {
public:
    explicit RemapVisitor(const std::vector<std::pair<const SceneObject*, SceneObject*>>& map)
        : map_(map) {}
    void field(std::string_view, ObjectRef& v) override {
        if (SceneObject* copy = lookup(v.get())) v = copy->ref();
    }
    void field(std::string_view, RefBase& v) override {
        if (SceneObject* copy = lookup(v.object.get())) v.rebind(copy);
    }
    void field(std::string_view, std::vector<ObjectRef>& v) override {
        for (auto& r : v) field({}, r);
    }

private:
    // Gives null for an object outside the copied tree, and the callers then leave that reference
    // pointing where it did.
    SceneObject* lookup(const SceneObject* original) const {
        if (!original) return nullptr;
        for (const auto& [from, to] : map_)
            if (from == original) return to;
        return nullptr;
    }
    const std::vector<std::pair<const SceneObject*, SceneObject*>>& map_;
};

// Restores a flag when a scope ends, also when a scene builder throws.
struct FlagGuard {
    bool& flag;
    bool saved;
    FlagGuard(bool& f, bool value) : flag(f), saved(f) { flag = value; }
    ~FlagGuard() { flag = saved; }
};
}  // namespace

World::World(PrefStore& prefs, TextService& text, AudioDevice& audio)
    : prefs_(prefs), text_(text), audio_(audio) {
    for (auto& list : runLists_) list.reserve(512);
    contacts_.reserve(256);
    touching_.reserve(256);
    calls_.reserve(256);
    dueCalls_.reserve(64);
    pointerEvents_.reserve(16);
    frameEvents_.reserve(16);
}

// Objects must go while the world's own members are still alive: a Button's destructor, for one,
// calls back to unregister itself.
World::~World() { clearScene(); }

// ---- objects -------------------------------------------------------------------------------

SceneObject& World::makeObject(std::string name, SceneObject* parent, bool isTemplate) {
    uint32_t index;
    // Freed slots are reused last in, first out, so the order of slots_ is not the order of
    // creation; sequence_ records that.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = std::make_unique<SceneObject>(*this, ObjectRef(this, index, slot.generation),
                                                std::move(name));
    SceneObject& o = *slot.object;
    o.sequence_ = nextSequence();
    // Anything made under a template is a template too, even through createObject().
    o.template_ = isTemplate || (parent && parent->template_);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return o;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    return makeObject(std::move(name), parent, false);
}

SceneObject& World::createTemplate(std::string name, SceneObject* parent) {
    return makeObject(std::move(name), parent, true);
}

SceneObject& World::cloneTree(const SceneObject& original, SceneObject* parent,
                              std::vector<std::pair<const SceneObject*, SceneObject*>>& map) {
    // Passing false turns the copy of a template into a live object, unless the new parent is
    // itself a template.
    SceneObject& copy = makeObject(original.name, parent, false);
    map.emplace_back(&original, &copy);
    copy.tag = original.tag;
    copy.order = original.order;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    copy.activeSelf_ = original.activeSelf_;
    // makeObject() took over only the parent's state, so the original's own flag is added here: an
    // inactive original under an active parent gives an inactive copy. This must be set before the
    // children are cloned, as they read it.
    copy.activeInHierarchy_ = original.activeSelf_ && (!parent || parent->activeInHierarchy_);
    for (const auto& c : original.components_) copy.attach(c->clone(), c->executionOrder_);
    for (const SceneObject* ch : original.children_) cloneTree(*ch, &copy, map);
    return copy;
}

SceneObject& World::instantiate(const SceneObject& original, Vec2 position, float rotation,
                                SceneObject* parent) {
    std::vector<std::pair<const SceneObject*, SceneObject*>> map;
    SceneObject* root;
    {
        // While building_ is set, componentAttached() holds back onCreate(), which would otherwise
        // run with references into the original tree.
        FlagGuard guard(building_, true);
        root = &cloneTree(original, parent, map);
        root->name = original.name + "(Clone)";
        root->setPosition(position);
        root->setRotation(rotation);
        // Remapping waits until the whole tree is copied, because a component may refer to an
        // object that is cloned after it.
        RemapVisitor remap(map);
        for (const auto& entry : map)
            for (const auto& c : entry.second->components_) c->describe(remap);
    }
    // The guard has restored the caller's value. Inside a scene build it is still true, and
    // flushSceneLoad() creates these components with the rest.
    if (!building_) createComponents(*root);
    return *root;
}

// Only queues the object, once: find() still returns it and its hooks still run until
// flushDestroys() at the end of a frame.
void World::destroy(SceneObject& object) {
    if (object.destroyQueued_ || object.destroyed_) return;
    object.destroyQueued_ = true;
    pendingDestroy_.push_back(object.ref());
}

// Searches in slot order, so of several active objects with one name the lowest slot wins, which
// need not be the oldest object.
SceneObject* World::find(std::string_view name) const {
    for (const auto& slot : slots_) {
        const SceneObject* o = slot.object.get();
        if (o && !o->template_ && !o->destroyed_ && o->activeInHierarchy_ && o->name == name)
            return slot.object.get();
    }
    return nullptr;
}

SceneObject* World::findAny(std::string_view name) const {
    if (SceneObject* active = find(name)) return active;
    for (const auto& slot : slots_) {
        const SceneObject* o = slot.object.get();
        if (o && !o->template_ && !o->destroyed_ && o->name == name) return slot.object.get();
    }
    return nullptr;
}

void World::findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    out.clear();
    for (const auto& slot : slots_) {
        SceneObject* o = slot.object.get();
        if (o && !o->template_ && !o->destroyed_ && o->activeInHierarchy_ && o->tag == tag)
            out.push_back(o);
    }
}

// ---- components ----------------------------------------------------------------------------

void World::componentAttached(Component& c, int defaultOrder) {
    c.sequence_ = nextSequence();
    const auto it = orderOverrides_.find(std::string(c.typeName()));
    c.executionOrder_ = it != orderOverrides_.end() ? it->second : defaultOrder;
    // On a template a component gets its order but joins no run list and is not created.
    if (c.object().template_) return;
    const unsigned hooks = c.frameHooks();
    // Bit i of the mask stands for runLists_[i]: a mask of 5 (binary 101) adds the component to
    // lists 0 and 2.
    for (size_t i = 0; i < runLists_.size(); ++i)
        if (hooks & (1u << i)) runLists_[i].push_back(&c);
    componentsDirty_ = true;
    if (!building_ && c.object().activeInHierarchy_) create(c);
}

void World::create(Component& c) {
    if (c.created_) return;
    // Set before the hook runs, so a hook that leads back here cannot create the component a
    // second time.
    c.created_ = true;
    c.createdFrame_ = time_.frameCount;
    guarded(c, "creation", [&] { c.onCreate(); });
}

void World::createOwnComponents(SceneObject& o) {
    // Index loop: a creation hook may add components.
    for (size_t i = 0; i < o.components_.size(); ++i) create(*o.components_[i]);
}

// The limit of 20 is shared by all components; flushSceneLoad() sets the count back to zero for
// each new scene.
void World::reportThrow(const Component& c, const char* hook, const char* what) {
    // A broken component must not take the frame down; say so, but not every frame forever.
    if (++throwsReported_ > 20) return;
    logLine("error: " + std::string(c.typeName()) + " on \"" + c.object().name + "\" threw in " +
            hook + ": " + what);
}

// Parents are created before their children. An inactive object ends the descent for its whole
// subtree, whose components wait for activation.
void World::createComponents(SceneObject& o) {
    if (o.template_ || !o.activeInHierarchy_) return;
    createOwnComponents(o);
    // Index loop: a creation hook may add children.
    for (size_t i = 0; i < o.children_.size(); ++i) createComponents(*o.children_[i]);
}

void World::objectActivated(SceneObject& o) {
    if (building_ || o.template_) return;
    createOwnComponents(o);
}

// The stored override serves components attached later; those already in a run list are changed
// here and sorted again before the next pass over the lists.
void World::setExecutionOrder(std::string_view typeName, int order) {
    orderOverrides_[std::string(typeName)] = order;
    for (auto& list : runLists_)
        for (Component* c : list)
            if (c->typeName() == typeName) c->executionOrder_ = order;
    componentsDirty_ = true;
}

void World::sortComponentsIfNeeded() {
    if (!componentsDirty_) return;
    for (auto& list : runLists_)
        std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
            // Lower orders run first and ties go by attachment: (order 0, sequence 7), (-10, 9),
            // (0, 3) becomes (-10, 9), (0, 3), (0, 7).
            if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
            return a->sequence_ < b->sequence_;
        });
    componentsDirty_ = false;
}

template <class F>
void World::forEachRunnable(FrameHook hook, F&& f) {
    sortComponentsIfNeeded();
    // The hook is a single bit whose position is the list's index, so 4 gives list 2. The
    // reference is to the vector itself and stays valid when a hook's new component makes the
    // elements move.
    const std::vector<Component*>& list = runLists_[static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hook)))];
    // Index loop up to the size at the start: a hook may add components (they run next frame).
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // A component created in frame 12 is passed over until frame 13. The flags are read just
        // before each turn, so one that an earlier hook disabled in this same pass no longer runs.
        if (c->created_ && c->enabled && c->createdFrame_ < time_.frameCount &&
            c->object_->activeInHierarchy_)
            guarded(*c, "an update", [&] { f(*c); });
    }
}

// ---- delayed calls -------------------------------------------------------------------------

void World::scheduleCall(Component& c, float seconds, Component::Thunk thunk,
                         const std::array<std::byte, 16>& fn) {
    // A negative delay counts as 0. The due time is on the scaled clock, so calls stand still at
    // time scale 0. A zero delay asked for in an update runs later in the same frame; asked for by
    // a delayed call, it waits for the next frame.
    calls_.push_back({c.object().ref(), &c, time_.time + std::max(0.0f, seconds), ++callSequence_,
                      thunk, fn});
}

// The bytes of `fn` identify the call. One already taken into dueCalls_ no longer counts, so a
// method that is running may find itself not pending and schedule itself again.
bool World::hasPendingCall(const Component& c, const std::array<std::byte, 16>& fn) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& d) { return d.target == &c && d.fn == fn; });
}

void Component::scheduleCall(float seconds, Thunk thunk, const std::array<std::byte, 16>& fn) {
    world().scheduleCall(*this, seconds, thunk, fn);
}
bool Component::hasPendingCall(const std::array<std::byte, 16>& fn) const {
    return world().hasPendingCall(*this, fn);
}
World& Component::world() const { return object_->world(); }

// ---- scenes --------------------------------------------------------------------------------

void World::registerScene(int number, std::string name, SceneBuilder builder) {
    // A number and a name each belong to one entry: registering 2 as "shop" removes both an old
    // number 2 and an old "shop".
    std::erase_if(scenes_, [&](const SceneEntry& e) { return e.number == number || e.name == name; });
    scenes_.push_back({number, std::move(name), std::move(builder)});
}

int World::sceneNumberOf(std::string_view name) const {
    for (const auto& e : scenes_)
        if (e.name == name) return e.number;
    return -1;
}

bool World::hasScene(int number) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneEntry& e) { return e.number == number; });
}

// True means that the scene is registered, not that it is loaded already: the load may wait for
// the end of the frame, the end of a click or the scene gate.
bool World::loadScene(int number) {
    for (const auto& e : scenes_) {
        if (e.number != number) continue;
        loadSceneWith(e.number, e.name, e.builder);
        return true;
    }
    logLine("scene: no scene number " + std::to_string(number));
    return false;
}

bool World::loadScene(std::string_view name) {
    for (const auto& e : scenes_) {
        if (e.name != name) continue;
        loadSceneWith(e.number, e.name, e.builder);
        return true;
    }
    logLine("scene: no scene named " + std::string(name));
    return false;
}

void World::loadSceneWith(int number, std::string name, SceneBuilder builder) {
    // There is one pending request, so the last of several made in a frame wins.
    pendingLoad_ = {true, number, std::move(name), std::move(builder)};
    // A load asked for by a click handler waits until the click is over: the button and its
    // handlers must outlive their own call.
    if (!inFrame_ && !clicking_) flushSceneLoad();
}

void World::flushSceneLoad() {
    if (!pendingLoad_.has) return;
    // When the gate refuses, the request stays pending and is put to the gate again at the end of
    // each frame.
    if (sceneGate_ && !sceneGate_(pendingLoad_.name)) return;
    // Taken out and reset before building, so a load asked for by the builder counts as a new
    // request and is not wiped here.
    PendingLoad load = std::move(pendingLoad_);
    pendingLoad_ = {};
    clearScene();
    sceneName_ = load.name;
    crashNoteScene(sceneName_);
    throwsReported_ = 0;
    ++sceneLoads_;
    sceneNumber_ = load.number;
    {
        // With building_ set, builders can add and wire objects in any order before the first
        // onCreate() runs.
        FlagGuard guard(building_, true);
        load.builder(*this);
        for (const SceneBuilder& part : everyScene_) part(*this);
    }
    // Every component of the new scene is created before its first frame.
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Looked up by index on each turn, since onCreate() may add objects and make slots_ grow.
        // Only roots start a descent, and create() skips whatever was created on the way.
        SceneObject* o = slots_[i].object.get();
        if (o && !o->parent_) createComponents(*o);
    }
}

void World::clearScene() {
    contacts_.clear();
    calls_.clear();
    pointer_ = {};
    pointerEvents_.clear();
    pendingDestroy_.clear();
    for (auto& list : runLists_) list.clear();
    // The lists of raw component pointers are empty by now. Every object is marked before the
    // first is freed, so code run by a destructor can tell that the others are going too.
    for (auto& slot : slots_)
        if (slot.object) slot.object->destroyed_ = true;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].object) continue;
        slots_[i].object.reset();
        // References to the old object carry the old generation, which tells them apart from those
        // to the slot's next object.
        ++slots_[i].generation;
        freeSlots_.push_back(i);
    }
}

// ---- the frame -----------------------------------------------------------------------------

void World::frame(float unscaledSeconds, const std::function<void()>& draw) {
    inFrame_ = true;
    // Counted up before anything runs, so that components created since the last frame pass the
    // createdFrame_ test in this one.
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledSeconds;
    time_.unscaledTime += unscaledSeconds;
    time_.deltaTime = unscaledSeconds * time_.timeScale;
    time_.time += time_.deltaTime;

    readInput();           // 1. platform pointer events of this frame
    runPhysicsSteps();     // 2. fixed steps on scaled time, then contacts and their callbacks
    routePointer();        // 3. UI buttons first, else the topmost collider; drag and release
    deliverPlatformNotifications();  // 3b. ad networks' and purchase service's notifications
    runUpdates();          // 4. per-frame updates in the per-class execution order
    runDueDelayedCalls();  // 5. delayed calls due on scaled time
    runLateUpdates();      // 6. late updates
    if (draw) draw();      // 7. drawing
    endFrame();            // 8. destructions, store commit, then a requested scene load
    inFrame_ = false;
}

// Each service has its own try block, so one that throws does not keep the rest from delivering.
// They get real time and go on at time scale 0.
void World::deliverPlatformNotifications() {
    for (const auto& service : platformServices_) {
        try {
            service->deliver(time_.unscaledDeltaTime);
        } catch (const std::exception& e) {
            logLine(std::string("a platform notification threw: ") + e.what());
        } catch (...) {
            logLine("a platform notification threw an unknown exception");
        }
    }
}

void World::readInput() {
    frameEvents_.clear();
    // Events that arrive while the frame runs collect in the emptied pointerEvents_ and are
    // handled in the next frame.
    frameEvents_.swap(pointerEvents_);
}

void World::runPhysicsSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    // A hair of tolerance so that 0.02 s of frames always makes a step despite rounding.
    constexpr double kEpsilon = 1e-7;
    int steps = 0;
    // What is left over carries on to later frames: 0.05 s gives two steps and leaves about 0.01
    // s. The tolerance can leave the remainder a hair below zero, which the next frame makes up.
    while (time_.fixedAccumulator + kEpsilon >= Time::kFixedDeltaTime) {
        time_.fixedAccumulator -= Time::kFixedDeltaTime;
        // The ninth step is not run and the backlog is dropped: a 0.5 s frame runs 8 steps (0.16
        // s) and gives up the other 0.34 s.
        if (++steps > kMaxPhysicsStepsPerFrame) {
            time_.fixedAccumulator = 0;
            break;
        }
        physicsStep();
    }
}

void World::physicsStep() {
    forEachRunnable(kFixedUpdateHook, [](Component& c) { c.fixedUpdate(); });
    // Contacts come after every fixedUpdate() of the step, so they see where the objects have
    // moved to.
    updateContacts();
}

void World::runUpdates() {
    forEachRunnable(kUpdateHook, [](Component& c) { c.update(); });
}

void World::runLateUpdates() {
    forEachRunnable(kLateUpdateHook, [](Component& c) { c.lateUpdate(); });
}

void World::runDueDelayedCalls() {
    dueCalls_.clear();
    for (const DelayedCall& d : calls_)
        if (d.due <= time_.time) dueCalls_.push_back(d);
    if (dueCalls_.empty()) return;
    // Due calls leave calls_ before any of them runs, so one that schedules itself again adds a
    // fresh entry that this pass does not touch.
    std::erase_if(calls_, [&](const DelayedCall& d) { return d.due <= time_.time; });
    // Calls run by due time, not by when they were asked for; equal times go by callSequence_,
    // first scheduled first.
    std::sort(dueCalls_.begin(), dueCalls_.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Index loop: a call may schedule or cancel others. A call aimed at a destroyed object
    // does nothing.
    for (size_t i = 0; i < dueCalls_.size(); ++i) {
        const DelayedCall d = dueCalls_[i];
        if (d.target && d.owner.get()) guarded(*d.target, "a delayed call", [&] { d.thunk(d.target, d.fn); });
    }
    dueCalls_.clear();
}

void World::endFrame() {
    // Destructions precede the commit, so a preference changed by a dying component is still
    // written this frame. A scene load comes last, when the old scene's changes have been handed
    // to the store. Audio advances on real time and is not slowed by the time scale.
    flushDestroys();
    audio_.advance(time_.unscaledDeltaTime);
    prefs_.commitFrame();
    if (pendingLoad_.has) flushSceneLoad();
}

void World::flushDestroys() {
    if (pendingDestroy_.empty()) return;
    // Gather whole subtrees first, so that one pass removes their components from the run list.
    std::vector<SceneObject*> dying;
    for (const ObjectRef& r : pendingDestroy_) {
        SceneObject* root = r.get();
        // Skips an object that went with an ancestor queued before it.
        if (!root || root->destroyed_) continue;
        const size_t first = dying.size();
        dying.push_back(root);
        // `dying` doubles as the queue of the walk: A with children B and C, and D under B, gives
        // A, B, C, D.
        for (size_t i = first; i < dying.size(); ++i) {
            dying[i]->destroyed_ = true;
            for (SceneObject* ch : dying[i]->children_) dying.push_back(ch);
        }
        // If a child was queued before its parent, unlinking it here keeps the parent's walk from
        // gathering it again and freeing its slot twice.
        if (root->parent_ && !root->parent_->destroyed_) std::erase(root->parent_->children_, root);
    }
    pendingDestroy_.clear();
    // Run lists, delayed calls and the pointer capture are purged while the dying objects still
    // exist, because these tests read through their pointers.
    for (auto& list : runLists_) std::erase_if(list, [](const Component* c) { return c->object_->destroyed_; });
    std::erase_if(calls_, [](const DelayedCall& d) { return d.target->object_->destroyed_; });
    if (pointer_.capture.get() && pointer_.capture.get()->destroyed_) pointer_.capture = {};
    for (SceneObject* o : dying) {
        // The index is read first, as `o` dangles once the slot is reset.
        const uint32_t index = o->ref().index();
        slots_[index].object.reset();
        ++slots_[index].generation;
        freeSlots_.push_back(index);
    }
}

}  // namespace engine
