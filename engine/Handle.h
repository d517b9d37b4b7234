#pragma once
// Generation-checked handles to scene objects and their components.
//
// An ObjectRef never dangles: once the object it names has been destroyed (at the end of the
// frame in which destroy() was called) get() returns nullptr, even if the slot is reused.
// Ref<T> adds a cached component pointer, valid exactly as long as its object is.
#include <cstdint>

namespace engine {

class World;
class SceneObject;
class Component;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(World* world, uint32_t index, uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    SceneObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    SceneObject* operator->() const { return get(); }
    bool operator==(const ObjectRef& o) const {
        return world_ == o.world_ && index_ == o.index_ && generation_ == o.generation_;
    }
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }
    bool isNull() const { return world_ == nullptr; }

private:
    World* world_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Type-erased side of Ref<T>, so that copies of templates can re-point references into the copy.
class RefBase {
public:
    virtual ~RefBase() = default;
    ObjectRef object;
    // Points this reference at the same kind of component on `target` (or clears it).
    virtual void rebind(SceneObject* target) = 0;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* component);  // defined in SceneObject.h
    Ref(const Ref& o) : RefBase() { object = o.object; ptr_ = o.ptr_; }
    Ref& operator=(const Ref& o) { object = o.object; ptr_ = o.ptr_; return *this; }

    T* get() const { return object.get() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void rebind(SceneObject* target) override;  // defined in SceneObject.h

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
