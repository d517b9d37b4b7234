#include "tools/bot/GrillKitchenBot.h"

#include <algorithm>
#include <string>

#include "core/LevelCounters.h"
#include "engine/World.h"
#include "grill/GrillProducts.h"
#include "grill/MangalAva1.h"
#include "grill/MangalAva2.h"
#include "grill/MangalAva3.h"
#include "grill/MangalAva4.h"
#include "grill/MashawiCustomerManager.h"
#include "grill/MashawiIns.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiPlateAva.h"
#include "grill/MashawiPlateAva2.h"
#include "grill/MashawiPlateAva3.h"
#include "grill/MashawiPlateAva4.h"
#include "grill/MashawiPlates.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/PepsiIns.h"
#include "grill/destroyMet.h"
#include "grill/itemsProductID.h"
#include "results/CheckMoney.h"
#include "results/ClockCode.h"

namespace bot {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Where a carried thing must be let go: an item hangs 1.5 above the finger and lands 0.7 above
// the plate's middle; a plate or cup rides 1 above the finger and is taken within reach of the
// customer.
constexpr Vec2 kItemOnPlate{0.0f, 0.7f - 1.5f};
constexpr Vec2 kPlateOnCustomer{0.0f, -2.0f};

const char* dispenserOf(int kind) {
    switch (kind) {
        case grill::Kabab: return "Kebab";
        case grill::Koftah: return "Koftah";
        case grill::Sheesh: return "Sheesh";
        case grill::Onions: return "OnionsPlate";
        case grill::Peppers: return "PeppersPlate";
        case grill::Tomatoes: return "TomatoPlate";
        default: return nullptr;
    }
}

template <class... Places>
bool anyPlaceFree(const SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    bool free = false;
    auto check = [&](auto* p) {
        if (p) free = free || (p->isAva && !p->locked);
    };
    (check(o->getComponent<Places>()), ...);
    return free;
}

bool grillPlaceFree(const SceneObject* o) { return anyPlaceFree<MangalAva1, MangalAva2, MangalAva3, MangalAva4>(o); }
bool platePlaceFree(const SceneObject* o) {
    return anyPlaceFree<MashawiPlateAva, MashawiPlateAva2, MashawiPlateAva3, MashawiPlateAva4>(o);
}

bool unlocked(const SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    if (auto* d = o->getComponent<MashawiInsStick>()) return d->unlocked;
    if (auto* d = o->getComponent<MashawiInsVeg>()) return d->unlocked;
    if (auto* d = o->getComponent<MashawiIns>()) return d->unlocked;
    if (auto* d = o->getComponent<PepsiIns>()) return d->unlocked;
    return false;
}

int bits(grill::Contents c) {
    int n = 0;
    for (; c; c &= static_cast<grill::Contents>(c - 1)) ++n;
    return n;
}

}  // namespace

struct GrillKitchenBot::Snapshot {
    struct Order {
        SceneObject* customer;
        int product;
        float patience;
    };
    struct Plate {
        SceneObject* object;
        int code;
    };
    struct Item {
        SceneObject* object;
        int kind;
        bool cooked;
        bool burnt;
    };
    std::vector<Order> orders;  // least patience first
    std::vector<Plate> plates;
    std::vector<SceneObject*> cups;
    std::vector<Item> items;
    std::vector<SceneObject*> cash;
    SceneObject* trash = nullptr;
};

GrillKitchenBot::GrillKitchenBot(BotDriver& driver, Pace pace, uint32_t seed)
    : KitchenBot(driver, pace, seed,
                 {&MashawiCustomerManager::servedCustomers, &MashawiCustomerManager::lostCustomers,
                  ClockCode::kGrillClockName}) {}

bool GrillKitchenBot::step() {
    Snapshot s;
    look(s);
    return act(s);
}

void GrillKitchenBot::look(Snapshot& s) const {
    engine::World& w = driver_.world();
    s.trash = w.find("Trash");
    w.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* c = o.getComponent<MashawiRestaurantCustomer>()) {
            if (!c->isSeated || c->time <= 0) return;
            for (int k = 0; k < 3; ++k) {
                SceneObject* bubble = o.child(k);
                auto* ids = bubble ? bubble->getComponent<itemsProductID>() : nullptr;
                if (ids && ids->ProductID >= 0) s.orders.push_back({&o, ids->ProductID, c->time});
            }
        } else if (auto* p = o.getComponent<MashawiPlates>()) {
            if (p->isPepsi) s.cups.push_back(&o);
            else s.plates.push_back({&o, p->ProductID});
        } else if (auto* item = o.getComponent<destroyMet>()) {
            s.items.push_back({&o, item->ingType, item->cooked && !item->overCooked, item->overCooked});
        } else if (o.getComponent<CheckMoney>()) {
            s.cash.push_back(&o);
        }
    });
    std::stable_sort(s.orders.begin(), s.orders.end(),
                     [](const auto& a, const auto& b) { return a.patience < b.patience; });
    // A customer about to leave is not worth starting a plate for: the ones who can still be
    // served come first (a plate that is ready still goes to whoever it is for).
    const float hopeless = pace_ == Pace::Skilled ? 2.0f : 5.0f;
    std::stable_partition(s.orders.begin(), s.orders.end(),
                          [&](const auto& o) { return o.patience >= hopeless; });
}

bool GrillKitchenBot::act(const Snapshot& s) {
    engine::World& w = driver_.world();
    // Burnt items are worth nothing and hold a grill place.
    for (const auto& item : s.items)
        if (item.burnt && s.trash) {
            trace("throw away", item.object);
            drag(item.object->position(), s.trash->position());
            return true;
        }

    // Each order, most urgent first, claims the plate that holds the most of what it wants and
    // nothing else.
    std::vector<int> claim(s.orders.size(), -1);
    std::vector<bool> used(s.plates.size(), false);
    for (size_t o = 0; o < s.orders.size(); ++o) {
        const auto want = grill::plateContents(s.orders[o].product);
        if (!want) continue;
        int best = -1, bestHeld = -1;
        for (size_t p = 0; p < s.plates.size(); ++p) {
            const auto has = grill::plateContents(s.plates[p].code);
            if (used[p] || !has || (*has & ~*want)) continue;
            if (bits(*has) > bestHeld) {
                best = static_cast<int>(p);
                bestHeld = bits(*has);
            }
        }
        if (best >= 0) {
            used[static_cast<size_t>(best)] = true;
            claim[o] = best;
        }
    }

    // Serve what is ready: plates, then cola.
    size_t cupsLeft = s.cups.size();
    for (size_t o = 0; o < s.orders.size(); ++o) {
        const Vec2 at = s.orders[o].customer->position() + kPlateOnCustomer;
        if (s.orders[o].product == grill::kCola && cupsLeft > 0) {
            trace("cola to", s.orders[o].customer);
            drag(s.cups.front()->position(), at);
            return true;
        }
        if (claim[o] < 0) continue;
        const auto& plate = s.plates[static_cast<size_t>(claim[o])];
        if (plate.code == s.orders[o].product) {
            trace("serve", s.orders[o].customer);
            drag(plate.object->position(), at);
            return true;
        }
    }

    // Put cooked items on the plates that wait for them; list what is still missing for the
    // customers the player works ahead for, most urgent first (a slow player plans for fewer at
    // a time, or what it starts burns before it gets there).
    std::vector<int> missing;  // item kinds
    std::vector<bool> itemUsed(s.items.size(), false);
    int colaWanted = 0;
    int platesWanted = 0;
    bool cookedWaits = false;  // a cooked item waits for a plate that is not there yet
    const size_t focus = pace_ == Pace::Skilled ? 4 : 2;
    std::vector<const SceneObject*> planned;
    for (size_t o = 0; o < s.orders.size(); ++o) {
        if (std::find(planned.begin(), planned.end(), s.orders[o].customer) == planned.end()) {
            if (planned.size() == focus) break;
            planned.push_back(s.orders[o].customer);
        }
        if (s.orders[o].product == grill::kCola) {
            ++colaWanted;
            continue;
        }
        const auto want = grill::plateContents(s.orders[o].product);
        if (!want) continue;
        grill::Contents has = 0;
        if (claim[o] >= 0) has = *grill::plateContents(s.plates[static_cast<size_t>(claim[o])].code);
        else ++platesWanted;
        for (int kind = 1; kind <= grill::kItemKinds; ++kind) {
            if (!(*want & grill::itemBit(kind)) || (has & grill::itemBit(kind))) continue;
            auto ready = std::find_if(s.items.begin(), s.items.end(), [&](const auto& i) {
                return i.kind == kind && i.cooked && !itemUsed[static_cast<size_t>(&i - s.items.data())];
            });
            if (ready != s.items.end() && claim[o] >= 0) {
                const auto& plate = s.plates[static_cast<size_t>(claim[o])];
                trace("onto its plate", ready->object);
                drag(ready->object->position(), plate.object->position() + kItemOnPlate);
                return true;
            }
            if (ready != s.items.end()) {
                itemUsed[static_cast<size_t>(ready - s.items.begin())] = true;
                cookedWaits = true;
            } else {
                missing.push_back(kind);
            }
        }
    }

    // Items on the grill that are not cooked yet cover the most urgent of what is missing.
    for (const auto& item : s.items) {
        if (item.cooked || item.burnt) continue;
        if (auto m = std::find(missing.begin(), missing.end(), item.kind); m != missing.end()) missing.erase(m);
    }

    // A plate no seated customer can take any more (its customer left) only holds a place: it
    // is no spare, and it goes to the bin when a new plate needs its place.
    int spare = 0;
    const SceneObject* stale = nullptr;
    for (size_t p = 0; p < s.plates.size(); ++p) {
        if (used[p]) continue;
        const auto has = grill::plateContents(s.plates[p].code);
        const bool wanted = has && std::any_of(s.orders.begin(), s.orders.end(), [&](const auto& o) {
            const auto want = grill::plateContents(o.product);
            return want && !(*has & ~*want);
        });
        if (wanted) ++spare;
        else if (!stale) stale = s.plates[p].object;
    }
    auto takePlate = [&] {
        if (platesWanted <= spare) return false;
        SceneObject* plates = w.find("Plates");
        bool room = false;
        for (int k = 1; k <= 4; ++k) room = room || platePlaceFree(w.find("Plate" + std::to_string(k) + "Place"));
        if (!room && stale && s.trash) {
            trace("throw away", stale);
            drag(stale->position(), s.trash->position());
            return true;
        }
        if (!room || !unlocked(plates)) return false;
        trace("plate", plates);
        tap(plates->position());
        return true;
    };
    // A cooked item burns if it waits long: its plate comes first.
    if (cookedWaits && takePlate()) return true;

    // Start what takes longest first: the meat and vegetables (for the most urgent order that
    // has a grill place free), then plates and cola.
    for (int kind : missing) {
        SceneObject* dispenser = w.find(dispenserOf(kind));
        if (!unlocked(dispenser)) continue;
        const char* prefix = grill::isMeat(kind) ? "M" : "V";
        const int places = grill::isMeat(kind) ? 4 : 3;
        bool room = false;
        for (int k = 1; k <= places; ++k) room = room || grillPlaceFree(w.find(prefix + std::to_string(k)));
        if (!room) {
            // A cooked item no seated customer wants (a slip of the hand, or its customer left)
            // would hold the place until it burns: it goes to the bin now.
            const auto unwanted = std::find_if(s.items.begin(), s.items.end(), [&](const auto& i) {
                return i.cooked && grill::isMeat(i.kind) == grill::isMeat(kind) &&
                       std::none_of(s.orders.begin(), s.orders.end(), [&](const auto& o) {
                           const auto want = grill::plateContents(o.product);
                           return want && (*want & grill::itemBit(i.kind));
                       });
            });
            if (unwanted == s.items.end() || !s.trash) continue;
            trace("throw away", unwanted->object);
            drag(unwanted->object->position(), s.trash->position());
            return true;
        }
        if (!grill::isMeat(kind) && slips(6)) {
            // A slip of the hand: the vegetable beside the right one.
            SceneObject* beside = w.find(dispenserOf(kind == grill::Onions ? grill::Peppers : grill::Onions));
            if (unlocked(beside)) dispenser = beside;
        }
        trace("grill", dispenser);
        tap(dispenser->position());
        return true;
    }
    if (takePlate()) return true;
    if (colaWanted > static_cast<int>(s.cups.size()) && s.cups.empty()) {
        SceneObject* pepsi = w.find(PepsiIns::kDispenserName);
        if (unlocked(pepsi)) {
            trace("cola", pepsi);
            tap(pepsi->position());
            return true;
        }
    }
    if (!s.cash.empty() && cashPickupDue()) {
        trace("cash", s.cash.front());
        tap(s.cash.front()->position());
        return true;
    }
    return false;
}

}  // namespace bot
