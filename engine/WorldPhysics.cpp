// The World's collision contacts: gathered during each physics step, handed out after it in
// key order (ends, then begins, then stays), so the outcome never depends on container order.
#include <algorithm>

#include "engine/Collider.h"
#include "engine/World.h"

namespace engine {
namespace {
uint64_t pairKey(const BoxCollider* a, const BoxCollider* b) {
    const uint64_t lo = std::min(a->id(), b->id()), hi = std::max(a->id(), b->id());
    return (lo << 32) | hi;
}
}  // namespace

void World::registerCollider(BoxCollider* c) { colliders_.push_back(c); }
void World::unregisterCollider(BoxCollider* c) { std::erase(colliders_, c); }

void World::updateContacts() {
    live_.clear();
    for (BoxCollider* c : colliders_)
        if (c->isLive()) live_.emplace_back().build(*c);

    // Sweep along x: only boxes whose x ranges meet are tested further.
    std::sort(live_.begin(), live_.end(),
              [](const ColliderShape& a, const ColliderShape& b) { return a.minX < b.minX; });
    touching_.clear();
    for (size_t i = 0; i < live_.size(); ++i)
        for (size_t j = i + 1; j < live_.size() && live_[j].minX <= live_[i].maxX; ++j) {
            BoxCollider* a = live_[i].collider;
            BoxCollider* b = live_[j].collider;
            if (&a->object() == &b->object() || !overlaps(live_[i], live_[j])) continue;
            if (a->id() > b->id()) std::swap(a, b);
            touching_.push_back({pairKey(a, b), a, b});
        }
    std::sort(touching_.begin(), touching_.end(),
              [](const Touch& x, const Touch& y) { return x.key < y.key; });

    // Merge the sorted old contacts with the sorted touching pairs.
    nextContacts_.clear();
    for (Contact& k : contacts_) k.seen = false;
    size_t i = 0;
    for (const Touch& t : touching_) {
        while (i < contacts_.size() && contacts_[i].key < t.key) ++i;
        if (i < contacts_.size() && contacts_[i].key == t.key) {
            contacts_[i].seen = true;
            nextContacts_.push_back(std::move(contacts_[i]));
            nextContacts_.back().fresh = false;
            continue;
        }
        SceneObject& a = t.a->object();
        SceneObject& b = t.b->object();
        nextContacts_.push_back({t.key, a.ref(), b.ref(), a.name, a.tag, b.name, b.tag, true, true});
    }

    for (const Contact& k : contacts_)
        if (!k.seen) sendContact(k, ContactEvent::End);
    for (const Contact& k : nextContacts_)
        if (k.fresh) sendContact(k, ContactEvent::Begin);
    for (const Contact& k : nextContacts_)
        if (!k.fresh) sendContact(k, ContactEvent::Stay);
    contacts_.swap(nextContacts_);
}

void World::sendContact(const Contact& k, ContactEvent event) {
    SceneObject* a = k.a.get();
    SceneObject* b = k.b.get();
    void (Component::*hook)(const Collision&) =
        event == ContactEvent::Begin ? &Component::onCollisionBegin
        : event == ContactEvent::Stay ? &Component::onCollisionStay
                                      : &Component::onCollisionEnd;
    auto send = [this, hook](SceneObject& self, const Collision& col) {
        dispatch(self, [&](Component& c) { (c.*hook)(col); });
    };
    // Names and tags are those of the moment the contact began when the other is gone.
    if (a) send(*a, Collision{b, b ? std::string_view(b->name) : std::string_view(k.bName),
                              b ? std::string_view(b->tag) : std::string_view(k.bTag)});
    // The first handler may have destroyed or deactivated either object; re-read b.
    b = k.b.get();
    a = k.a.get();
    if (b) send(*b, Collision{a, a ? std::string_view(a->name) : std::string_view(k.aName),
                              a ? std::string_view(a->tag) : std::string_view(k.aTag)});
}

}  // namespace engine
