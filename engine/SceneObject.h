#pragma once
// Scene objects: name, tag, active flag, transform (position, rotation in degrees, scale),
// parent and children by index, drawing order, and components.
//
// Objects are owned by the World. Game code keeps ObjectRef / Ref<T>, never raw pointers across
// frames. destroy() takes effect at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class SpriteRenderer;
class Image;
class Text;
class Button;
class ParticleSystem;

// The engine's drawn components on one object, the first of each kind, noted as they are added
// so that drawing never searches for them.
struct Drawables {
    SpriteRenderer* sprite = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    ParticleSystem* particles = nullptr;
    bool any() const { return sprite || image || text || button || particles; }
    bool ui() const { return image || text || button; }  // drawn above world sprites
};

class SceneObject {
public:
    SceneObject(World& world, ObjectRef self, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    // Drawing order: higher draws on top and wins the pointer. UI draws above world sprites.
    int order = 0;

    World& world() const { return *world_; }
    ObjectRef ref() const { return self_; }

    // Active flags. Deactivating an object hides its whole subtree.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isTemplate() const { return template_; }
    // True from destroy() on; the object goes at the end of that frame.
    bool isDestroyed() const { return destroyQueued_ || destroyed_; }
    // Rises with every object made: later objects draw over earlier ones of the same order.
    uint64_t creationSequence() const { return sequence_; }

    // Transform. World values compose the parent chain; local values are relative to the parent.
    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) { localScale_ = s; }
    Vec2 position() const;
    void setPosition(Vec2 p);
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const;
    // Maps a point from this object's local space to world space.
    Vec2 toWorld(Vec2 local) const;
    // Position, rotation and scale in the world, composed down the parent chain in one walk;
    // apply() maps local points as toWorld() does (take it once for several points).
    struct WorldTransform {
        Vec2 position;
        float rotation;
        Vec2 scale;
        Vec2 apply(Vec2 local) const { return position + rotated({local.x * scale.x, local.y * scale.y}, rotation); }
    };
    WorldTransform worldTransform() const;

    SceneObject* parent() const { return parent_; }
    // Keeps the world position when reparenting.
    void setParent(SceneObject* parent);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;  // nullptr when out of range
    const std::vector<SceneObject*>& children() const { return children_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c), T::kExecutionOrder);
        return raw;
    }
    // A component class T (one deriving from Behaviour<T>) is found by its class key, which its
    // subclasses share; other types (bases of several classes) by a dynamic_cast.
    template <class T>
    T* getComponent() const {
        if constexpr (std::is_base_of_v<Behaviour<T>, T>) {
            const void* key = Behaviour<T>::key();
            for (const auto& c : components_)
                if (c->classKey() == key) return static_cast<T*>(c.get());
        } else {
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Searches this object, then its children depth-first (inactive ones too).
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    Component* componentByType(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const Drawables& drawables() const { return drawables_; }
    // The hooks (FrameHook bits) any of its components has.
    unsigned hooks() const { return hooks_; }

private:
    friend class World;
    void attach(std::unique_ptr<Component> c, int defaultOrder);
    void refreshActiveInHierarchy(bool parentActive);


    World* world_;
    ObjectRef self_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Drawables drawables_;
    unsigned hooks_ = 0;
    Vec2 localPosition_{};
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool template_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    uint64_t sequence_ = 0;
};

template <class T>
Ref<T>::Ref(T* component) {
    if (component) {
        object = component->object().ref();
        ptr_ = component;
    }
}

template <class T>
void Ref<T>::rebind(SceneObject* target) {
    ptr_ = target ? target->getComponent<T>() : nullptr;
    object = ptr_ ? target->ref() : ObjectRef{};
}

}  // namespace engine
