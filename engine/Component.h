#pragma once
// Components: every piece of game logic. A component lives on one scene object and dies with it.
//
// Lifecycle: onCreate() runs once, when the object is first active in the hierarchy (for a newly
// loaded scene: for all components, before the scene's first frame; for a copy or an activation
// during a frame: at once). The first update() is in the frame after creation. Hooks of inactive
// objects and disabled components do not run. Delayed calls run on scaled time, whether the
// object is active or not, and never after the object has been destroyed.
//
// Game classes derive from Behaviour<T> and declare
//     static constexpr std::string_view kTypeName = "ClassName";
// and may declare `static constexpr int kExecutionOrder = N;` (lower runs earlier; default 0).
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class SceneObject;
class World;

struct Collision {
    SceneObject* other = nullptr;  // nullptr when the other object has already been destroyed
    std::string_view otherName;
    std::string_view otherTag;
};

// The per-frame hooks a component class has (World runs each hook only over the components
// that have it), and its collision hooks (a contact is handed only to objects with one).
enum FrameHook : unsigned {
    kFixedUpdateHook = 1u << 0,
    kUpdateHook = 1u << 1,
    kLateUpdateHook = 1u << 2,
    kEveryFrameHook = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
    kCollisionBeginHook = 1u << 3,
    kCollisionStayHook = 1u << 4,
    kCollisionEndHook = 1u << 5,
    kEveryHook = kEveryFrameHook | kCollisionBeginHook | kCollisionStayHook | kCollisionEndHook,
};

class Component {
public:
    Component() = default;
    Component(const Component& o) : enabled(o.enabled), classKey_(o.classKey_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::string_view typeName() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;

    // Hooks. Collision hooks name the other object; pointer hooks go to the pressed object.
    virtual void onCreate() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onCollisionBegin(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionEnd(const Collision&) {}

    // The data-model fields, one line each: v.field("time", time);
    virtual void describe(FieldVisitor&) {}

    // Which of fixedUpdate, update, lateUpdate and the collision hooks this class overrides
    // (FrameHook bits).
    virtual unsigned frameHooks() const { return kEveryHook; }

    bool enabled = true;

    SceneObject& object() const { return *object_; }
    World& world() const;
    bool isCreated() const { return created_; }

    // Names the concrete class (set by Behaviour<T>): getComponent<T> compares it instead of a
    // dynamic_cast.
    const void* classKey() const { return classKey_; }

protected:
    const void* classKey_ = nullptr;
    using Thunk = void (*)(Component*, const std::array<std::byte, 16>&);
    void scheduleCall(float seconds, Thunk thunk, const std::array<std::byte, 16>& fn);
    bool hasPendingCall(const std::array<std::byte, 16>& fn) const;

private:
    friend class World;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    bool created_ = false;
    uint64_t createdFrame_ = 0;
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;  // creation order, the tie-breaker of the execution order
};

template <class T>
class Behaviour : public Component {
public:
    static constexpr int kExecutionOrder = 0;

    Behaviour() { classKey_ = key(); }
    Behaviour(const Behaviour& o) : Component(o) { classKey_ = key(); }
    // One address per component class.
    static const void* key() {
        static constexpr char k = 0;
        return &k;
    }

    std::string_view typeName() const override { return T::kTypeName; }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    // A hook T does not override is still Component's own (empty) one.
    unsigned frameHooks() const override {
        unsigned hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
        using CollisionHook = void (Component::*)(const Collision&);
        if constexpr (!std::is_same_v<decltype(&T::onCollisionBegin), CollisionHook>) hooks |= kCollisionBeginHook;
        if constexpr (!std::is_same_v<decltype(&T::onCollisionStay), CollisionHook>) hooks |= kCollisionStayHook;
        if constexpr (!std::is_same_v<decltype(&T::onCollisionEnd), CollisionHook>) hooks |= kCollisionEndHook;
        return hooks;
    }

    // Runs this component's own operation `method` after `seconds` of scaled time.
    void invoke(void (T::*method)(), float seconds) {
        scheduleCall(seconds, &thunk, pack(method));
    }
    bool isInvoking(void (T::*method)()) const { return hasPendingCall(pack(method)); }

private:
    static std::array<std::byte, 16> pack(void (T::*method)()) {
        static_assert(sizeof(method) <= 16);
        std::array<std::byte, 16> fn{};
        std::memcpy(fn.data(), &method, sizeof(method));
        return fn;
    }
    static void thunk(Component* c, const std::array<std::byte, 16>& fn) {
        void (T::*method)();
        std::memcpy(&method, fn.data(), sizeof(method));
        (static_cast<T*>(c)->*method)();
    }
};

}  // namespace engine
