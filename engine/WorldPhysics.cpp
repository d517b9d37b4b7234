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


bool sameTransform(const SceneObject::WorldTransform& a, const SceneObject::WorldTransform& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}
}  // namespace

void World::registerCollider(BoxCollider* c) {
    colliders_.push_back(c);
    sweep_.push_back({c, {}, {}, {}, {}, false, false});
}
void World::unregisterCollider(BoxCollider* c) {
    std::erase(colliders_, c);
    std::erase_if(sweep_, [c](const SweepEntry& e) { return e.collider == c; });
}

// Boxes lined up across the sweep's axis (a column of them, swept along x) all meet along it,
// and the sweep passes over every pair of the line: its cost grows with the square of the
// line's length. When a sweep passes over clearly more pairs than there are boxes, the other
// axis is tried, and the one that passed over fewer is kept; as boxes move, the other one is
// tried again now and then.
void World::chooseSweepAxis(size_t passes, size_t boxes) {
    sweepPasses_[sweepAxis_] = std::max<size_t>(passes, 1);
    const size_t crowded = 4 * boxes + 16;
    const int other = 1 - sweepAxis_;
    if (++sweepsSinceProbe_ >= 120) {
        sweepsSinceProbe_ = 0;
        sweepPasses_[other] = 0;
    }
    if (passes <= crowded) return;
    if (sweepPasses_[other] != 0 && sweepPasses_[other] * 4 >= passes * 3) return;
    sweepAxis_ = other;
    sweepResort_ = true;
}

void World::updateContacts() {
    for (SweepEntry& e : sweep_) {
        e.live = e.collider->isLive();
        if (!e.live) continue;
        const SceneObject::WorldTransform t = e.collider->object().worldTransform();
        if (e.made && sameTransform(t, e.madeFrom) && e.size == e.collider->size && e.offset == e.collider->offset)
            continue;
        e.shape.build(*e.collider, t);
        e.madeFrom = t;
        e.size = e.collider->size;
        e.offset = e.collider->offset;
        e.made = true;
    }
    // Sorted by the low edge along the sweep's axis. Insertion sort: last step's order is nearly
    // this step's (a full sort only when the axis has just changed). A collider that is not
    // live keeps its last place; the sweep passes over it.
    const int axis = sweepAxis_;
    const auto low = [axis](const SweepEntry& e) { return axis ? e.shape.minY : e.shape.minX; };
    if (sweepResort_) {
        std::sort(sweep_.begin(), sweep_.end(), [&](const SweepEntry& a, const SweepEntry& b) { return low(a) < low(b); });
        sweepResort_ = false;
    }
    for (size_t i = 1; i < sweep_.size(); ++i) {
        if (!(low(sweep_[i]) < low(sweep_[i - 1]))) continue;
        SweepEntry moving = sweep_[i];
        size_t j = i;
        for (; j > 0 && low(moving) < low(sweep_[j - 1]); --j) sweep_[j] = sweep_[j - 1];
        sweep_[j] = moving;
    }

    // Sweep along the axis: only boxes whose ranges meet there, on different objects and with
    // meeting ranges along the other axis, are tested further.
    boxes_.clear();
    for (uint32_t i = 0; i < sweep_.size(); ++i) {
        const SweepEntry& e = sweep_[i];
        if (!e.live) continue;
        const ColliderShape& s = e.shape;
        if (axis) boxes_.push_back({s.minY, s.maxY, s.minX, s.maxX, &e.collider->object(), i});
        else boxes_.push_back({s.minX, s.maxX, s.minY, s.maxY, &e.collider->object(), i});
    }
    touching_.clear();
    size_t passes = 0;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const SweepBox& bi = boxes_[i];
        size_t j = i + 1;
        for (; j < boxes_.size() && boxes_[j].lo <= bi.hi; ++j) {
            const SweepBox& bj = boxes_[j];
            if (bj.object == bi.object || bj.otherHi < bi.otherLo || bi.otherHi < bj.otherLo) continue;
            const ColliderShape& si = sweep_[bi.entry].shape;
            const ColliderShape& sj = sweep_[bj.entry].shape;
            if (!overlaps(si, sj)) continue;
            BoxCollider* a = si.collider;
            BoxCollider* b = sj.collider;
            if (a->id() > b->id()) std::swap(a, b);
            touching_.push_back({pairKey(a, b), a, b});
        }
        passes += j - i - 1;
    }
    chooseSweepAxis(passes, boxes_.size());
    std::sort(touching_.begin(), touching_.end(),
              [](const Touch& x, const Touch& y) { return x.key < y.key; });

    // The same pairs as last step (the usual case): every contact stays.
    if (touching_.size() == contacts_.size() &&
        std::equal(touching_.begin(), touching_.end(), contacts_.begin(),
                   [](const Touch& t, const Contact& k) { return t.key == k.key; })) {
        for (Contact& k : contacts_) k.fresh = false;
        for (const Contact& k : contacts_) sendContact(k, ContactEvent::Stay);
        return;
    }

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
    const unsigned bit = event == ContactEvent::Begin ? kCollisionBeginHook
                         : event == ContactEvent::Stay ? kCollisionStayHook
                                                       : kCollisionEndHook;
    // Most objects in a contact (places, the background) have no hook for it.
    if (!(a && (a->hooks() & bit)) && !(b && (b->hooks() & bit))) return;
    auto send = [this, hook](SceneObject& self, const Collision& col) {
        dispatch(self, [&](Component& c) { (c.*hook)(col); });
    };
    // Names and tags are those of the moment the contact began when the other is gone.
    if (a && (a->hooks() & bit)) send(*a, Collision{b, b ? std::string_view(b->name) : std::string_view(k.bName),
                              b ? std::string_view(b->tag) : std::string_view(k.bTag)});
    // The first handler may have destroyed or deactivated either object; re-read b.
    b = k.b.get();
    a = k.a.get();
    if (b && (b->hooks() & bit)) send(*b, Collision{a, a ? std::string_view(a->name) : std::string_view(k.aName),
                              a ? std::string_view(a->tag) : std::string_view(k.aTag)});
}

}  // namespace engine
