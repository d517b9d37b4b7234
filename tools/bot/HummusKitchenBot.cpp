#include "tools/bot/HummusKitchenBot.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <queue>

#include "core/placeAvailability.h"
#include "core/placeAvailability2.h"
#include "core/placeAvailability3.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "hummus/CusomerManager.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelMover.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/ProductIDs.h"
#include "hummus/Recipes.h"
#include "hummus/TeaPot.h"
#include "hummus/TeaStove.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"
#include "results/CheckMoney.h"
#include "results/ClockCode.h"
#include "tutorials/HintArt.h"

namespace bot {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Product numbers run from 0 to 25. Results of applyTopping index the tables without a check, so a
// recipe with a higher number needs a larger value here.
constexpr int kProducts = 26;
constexpr int kTea = 25;
constexpr int kKinds = 10;  // mover kinds 1..9

// Shortest topping chains between product numbers, from the game's own recipe table.
struct Chains {
    std::array<std::array<int, kProducts>, kProducts> first{};  // first topping, -1 unreachable
    std::array<std::array<int, kProducts>, kProducts> dist{};
    // Runs a breadth-first search from each product, so a product is first met along a shortest
    // chain. dist doubles as the visited mark: -1 means not met yet, and skipping met products
    // keeps the search finite even if recipes form a loop.
    Chains() {
        for (int from = 0; from < kProducts; ++from) {
            first[from].fill(-1);
            dist[from].fill(-1);
            first[from][from] = 0;
            dist[from][from] = 0;
            std::queue<int> q;
            q.push(from);
            while (!q.empty()) {
                const int at = q.front();
                q.pop();
                for (int kind = 1; kind < kKinds; ++kind) {
                    const auto topped = hummus::applyTopping(kind, at);
                    if (!topped || dist[from][topped->productId] >= 0) continue;
                    dist[from][topped->productId] = dist[from][at] + 1;
                    // The first step is handed down the chain. If kind 2 led from the start to the
                    // current product and kind 5 leads on from there, the new entry stores 2, the
                    // topping to put on first.
                    first[from][topped->productId] = at == from ? kind : first[from][at];
                    q.push(topped->productId);
                }
            }
        }
    }
};
const Chains& chains() {
    static const Chains c;
    return c;
}
bool isProduct(int id) { return id >= 0 && id < kProducts; }

// The pile that makes the base of product `id`, by the bases 0 (bread), 16 (hamam), 9
// (container); tea has none.
int baseOf(int id) {
    if (id == kTea) return kTea;
    // If several bases could reach the product, the first in this list wins. An id outside the
    // table is reached by none and gives -1, which has no pile.
    for (int base : {0, 16, 9})
        if (toppingDistance(base, id) >= 0) return base;
    return -1;
}
const char* pileOf(int base) {
    switch (base) {
        case 0: return "AllBread";
        case 16: return "AllBreadHamam";
        case 9: return "HummusContainer";
        default: return nullptr;
    }
}
// Has to cover the same bases as pileOf: act tests only the pile name for null before it makes a
// std::string from this result.
const char* placePrefixOf(int base) {
    switch (base) {
        case 0: return "Pita";
        case 16: return "Hamam";
        case 9: return "Cont";
        default: return nullptr;
    }
}
// Falafel has no bowl. It comes as loose portions, and act deals with that kind before it asks for
// a bowl name.
const char* bowlOf(int kind) {
    switch (kind) {
        case hummus::kHummus: return "Hummus";
        case hummus::kFool: return "FoolBowl";
        case hummus::kTahiniSalad: return "TahiniSalad";
        case hummus::kRegularSalad: return "RegularSalad";
        case hummus::kHotSauce: return "HotSauce";
        case hummus::kSour: return "Sour";
        case hummus::kMint: return "Mint";
        case hummus::kChickpea: return "ChickPea";
        default: return nullptr;
    }
}

// A place is free when its availability component says so (whichever of the classes it has).
bool placeFree(const SceneObject* place) {
    // A missing or inactive place counts as taken, so callers can pass the result of find straight
    // in.
    if (!place || !place->activeInHierarchy()) return false;
    if (auto* p = place->getComponent<placeAvailability>()) return p->isAva && !p->locked;
    if (auto* p = place->getComponent<placeAvailability2>()) return p->isAva && !p->locked;
    if (auto* p = place->getComponent<placeAvailability3>()) return p->isAva && !p->locked;
    return false;
}

}  // namespace

int nextTopping(int from, int to) {
    if (!isProduct(from) || !isProduct(to)) return -1;
    return chains().first[from][to];
}
// Product ids from the counter reach this function unfiltered, and the range check keeps them from
// indexing outside the table. The -1 they get means that no order claims such a product.
int toppingDistance(int from, int to) {
    if (!isProduct(from) || !isProduct(to)) return -1;
    return chains().dist[from][to];
}

// Holds raw pointers into the scene, meant for one step only; step builds a new Snapshot each
// time.
struct HummusKitchenBot::Snapshot {
    struct Order {
        SceneObject* customer;
        int product;
        float patience;
    };
    struct Product {
        SceneObject* object;
        int id;
        bool locked;
    };
    std::vector<Order> orders;  // open bubbles of seated customers, least patience first
    std::vector<Product> products;
    std::vector<SceneObject*> portions;
    std::vector<SceneObject*> cash;
    std::vector<SceneObject*> idlePots;  // tea pots waiting for a tap
    int busyPots = 0;
    SceneObject* fryer = nullptr;
    bool fryerBusy = false;
    int freeFalafelPlaces = 0;
    SceneObject* trash = nullptr;
};

// The base class gets the addresses of the served and lost counters, not their values, so play
// reads them as they stand when the level is over.
HummusKitchenBot::HummusKitchenBot(BotDriver& driver, Pace pace, uint32_t seed)
    : KitchenBot(driver, pace, seed,
                 {&CusomerManager::servedCustomers, &CusomerManager::lostCustomers,
                  ClockCode::kHummusClockName}) {}

bool HummusKitchenBot::step() {
    Snapshot s;
    look(s);
    if (pace_ == Pace::FirstTime ? followHint(s) : tapWaitingHint()) return true;
    return act(s);
}

namespace {

// What a hint card asks of the player, as its words say (assets/gen/Tutorials.cpp).
enum class Asks { Read, Make, Tea };
struct HintReading {
    std::string_view name;
    Asks asks;
    int via = -1;  // Make: the dish the card shows on the way to the order (-1: the order)
};
constexpr HintReading kReadings[] = {
    {"hummusTut11", Asks::Read},        // a new customer; the bubble shows the order
    {"hummusTut12", Asks::Make, 0},     // tap the bread pile
    {"hummusTut13", Asks::Make, 2},     // the fryer, then the falafel onto the bread
    {"hummusTut14", Asks::Make, 4},     // hummus onto the sandwich
    {"hummusTut16", Asks::Make},        // drag the sandwich to the customer
    {"hummusTut17", Asks::Make},        // tap the cash
    {"hummusTut21", Asks::Tea},         // tap the tea pot (and then the card)
    {"hummusTut23", Asks::Make},        // the full cup to the customer
    {"hummusTut3", Asks::Make, 19},     // hamam bread, then fool onto it
    {"TutHumSalad1", Asks::Make, 4},    // first a falafel and hummus sandwich
    {"TutHumSalad2", Asks::Make, 5},    // then the salad
    {"TutHumHot1", Asks::Make, 5},      // first a sandwich with salad
    {"TutHumHot2", Asks::Make, 6},      // then the hot sauce
    {"TutHumCon1", Asks::Read},         // this customer wants hummus in a container
    {"TutHumCon2", Asks::Make, 12},     // a container filled with hummus
    {"TutHumCon3", Asks::Make},         // the container to the customer
};

// The hint card on screen: a tutorial's image that can be seen, and the name of its picture.
const SceneObject* visibleHint(engine::World& w, std::string_view& name) {
    const SceneObject* card = nullptr;
    w.forEachObject([&](SceneObject& o) {
        if (card || !o.activeInHierarchy() || o.name.rfind("HumTut", 0) != 0) return;
        const auto* image = o.getComponent<engine::Image>();
        if (!image || image->color.a <= 0) return;
        std::string_view path = image->sprite;
        if (path.rfind("Tutorials/", 0) != 0) return;
        path.remove_prefix(10);
        if (!tutorials::findHintPicture(path) && path.rfind("En", 0) == 0) path.remove_prefix(2);
        card = &o;
        name = path;
    });
    return card;
}

}  // namespace

bool HummusKitchenBot::tutorialGoing() const {
    bool going = false;
    driver_.world().forEachObject([&](SceneObject& o) { going = going || o.name.rfind("HumTut", 0) == 0; });
    return going;
}

// A card that stops the level until it is tapped: a player who knows the game taps it on.
bool HummusKitchenBot::tapWaitingHint() {
    std::string_view name;
    const SceneObject* card = visibleHint(driver_.world(), name);
    const tutorials::HintPicture* picture = card ? tutorials::findHintPicture(name) : nullptr;
    if (!picture || !picture->waits) return false;
    think();
    trace("tap the hint on", card);
    driver_.tap(card->position());
    return true;
}

// While a hint shows, the first-time player does what it says, for the first customer (the one
// the hints are about); other customers wait their turn. True when it did something.
bool HummusKitchenBot::followHint(Snapshot& s) {
    std::string_view name;
    const SceneObject* card = visibleHint(driver_.world(), name);
    const auto* reading = std::find_if(std::begin(kReadings), std::end(kReadings),
                                       [&](const HintReading& r) { return card && r.name == name; });
    if (reading == std::end(kReadings)) {
        hintVia_ = -1;
        return false;
    }
    // A hint is new when its picture changes; a screenshot too when it moves.
    const std::string seen = driver_.world().sceneName() + "_" + std::string(name);
    const engine::Vec2 at = card->position();
    if (seen != lastSeen_) {
        lastSeen_ = seen;
        ++hintsFollowed_;
    }
    if (!shotsDir_.empty() && (seen != lastShot_ || at.x != lastShotAt_.x || at.y != lastShotAt_.y)) {
        const std::string file = seen + (seen == lastShot_ ? "_moved" : "");
        lastShot_ = seen;
        lastShotAt_ = at;
        driver_.command("screenshot " + shotsDir_ + "/" + file + ".png");
    }
    auto readIt = [&] {
        think();  // reading it
        trace("read the hint", card);
        driver_.tap(card->position());
        return true;
    };
    if (reading->asks == Asks::Read) return readIt();
    if (reading->asks == Asks::Tea) {
        if (s.busyPots > 0 || s.idlePots.empty()) return readIt();
        trace("tea, as the hint says", s.idlePots.front());
        tap(s.idlePots.front()->position());
        return true;
    }
    std::erase_if(s.orders, [](const Snapshot::Order& o) { return o.customer->name != "Customer1"; });
    hintVia_ = reading->via;
    const bool did = act(s);
    hintVia_ = -1;
    // Nothing to do for it yet (the fryer is frying, the cup filling): the player waits.
    if (!did) driver_.wait(0.1);
    return true;
}

void HummusKitchenBot::look(Snapshot& s) const {
    engine::World& w = driver_.world();
    s.fryer = w.find("FalafelFryer");
    // On the fryer and the tea pots a true isAva is read as busy, the reverse of how placeFree
    // reads it on a place.
    if (s.fryer)
        if (auto* f = s.fryer->getComponent<FalafelProcessor>()) s.fryerBusy = f->isAva;
    for (const char* name : {"Falafel1Place", "Falafel2Place", "Falafel3Place"})
        s.freeFalafelPlaces += placeFree(w.find(name));
    s.trash = w.find("Trash");
    const auto* stove = w.find("TeaStove");
    // Pots need a tap only at stove level 0. At other levels idlePots stays empty, so act never
    // taps a pot.
    const bool tappedTea = stove && stove->getComponent<TeaStove>() &&
                           stove->getComponent<TeaStove>()->TeaStoveLvl == 0;

    w.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* c = o.getComponent<CustomerHummusRest>()) {
            if (!c->isSeated || c->time <= 0) return;
            for (int k = 0; k < 3; ++k) {
                SceneObject* bubble = o.child(k);
                auto* ids = bubble ? bubble->getComponent<ProductIDs>() : nullptr;
                // A customer can add up to three orders, one for each of the children 0 to 2, all
                // with the same patience. A bubble with an id outside 0 to 25, such as -1, is not
                // an open order.
                if (ids && isProduct(ids->ProductID)) s.orders.push_back({&o, ids->ProductID, c->time});
            }
        } else if (auto* p = o.getComponent<detectCollHummusRest>()) {
            s.products.push_back({&o, p->ProductID, p->locked});
        } else if (o.getComponent<FalafelMover>()) {
            s.portions.push_back(&o);
        } else if (o.getComponent<CheckMoney>()) {
            s.cash.push_back(&o);
        } else if (auto* pot = o.getComponent<TeaPot>()) {
            if (pot->isAva) ++s.busyPots;
            else if (tappedTea && placeFree(w.find(o.name + "Place")))
                s.idlePots.push_back(&o);
        }
    });
    // Stable, so orders with equal patience, such as the bubbles of one customer, keep the order
    // in which they were found.
    std::stable_sort(s.orders.begin(), s.orders.end(),
                     [](const auto& a, const auto& b) { return a.patience < b.patience; });
}

// A tutorial hint that stands over the place the bot is about to press is tapped first, as a
// player taps a hint out of the way (the tutorials' hint objects carry their tutorial's name and
// take taps only while they can be seen). True when the press at `at` is free to go.
bool HummusKitchenBot::readyToPress(Vec2 at) {
    SceneObject* hint = nullptr;
    driver_.world().forEachObject([&](SceneObject& o) {
        if (hint || !o.activeInHierarchy() || o.name.rfind("HumTut", 0) != 0) return;
        const auto* image = o.getComponent<engine::Image>();
        const auto* button = o.getComponent<engine::Button>();
        if (!image || !button || image->color.a <= 0) return;
        const Vec2 d = at - o.position();
        if (std::abs(d.x) <= button->size.x / 2 && std::abs(d.y) <= button->size.y / 2) hint = &o;
    });
    if (!hint) return true;
    trace("tap the hint over", hint);
    ++hintsInTheWay_;
    driver_.tap(hint->position());
    return false;
}

// The dish to build `from` into for an order of `want`: the order, or on the way there the
// dish a hint asks for first.
int HummusKitchenBot::towards(int from, int want) const {
    return hintVia_ >= 0 && toppingDistance(from, hintVia_) > 0 && toppingDistance(hintVia_, want) >= 0 ? hintVia_
                                                                                                           : want;
}

bool HummusKitchenBot::act(const Snapshot& s) {
    engine::World& w = driver_.world();
    std::vector<bool> used(s.products.size(), false);
    std::vector<bool> portionUsed(s.portions.size(), false);

    // Each order, most urgent first, claims the product closest to it.
    std::vector<int> claim(s.orders.size(), -1);
    for (size_t o = 0; o < s.orders.size(); ++o) {
        int best = -1;
        int bestDist = 1 << 20;
        for (size_t p = 0; p < s.products.size(); ++p) {
            if (used[p]) continue;
            const int d = toppingDistance(s.products[p].id, s.orders[o].product);
            if (d >= 0 && d < bestDist) {
                best = static_cast<int>(p);
                bestDist = d;
            }
        }
        if (best >= 0) {
            used[static_cast<size_t>(best)] = true;
            claim[o] = best;
        }
    }

    // Hand over what is ready, most urgent first.
    for (size_t o = 0; o < s.orders.size(); ++o) {
        if (claim[o] < 0) continue;
        const auto& p = s.products[static_cast<size_t>(claim[o])];
        if (p.id != s.orders[o].product || p.locked) continue;
        trace("serve", s.orders[o].customer);
        drag(p.object->position(), s.orders[o].customer->position());
        return true;
    }

    // The fryer and the pots take long: keep them going before the quick jobs.
    bool falafelWanted = false;
    int teaWanted = 0;
    for (size_t o = 0; o < s.orders.size(); ++o) {
        const int from = claim[o] >= 0 ? s.products[static_cast<size_t>(claim[o])].id
                                       : baseOf(s.orders[o].product);
        if (from == kTea && claim[o] < 0) ++teaWanted;
        if (from >= 0 && from != kTea) {
            // Does the chain still need falafel? Walk it.
            const int to = towards(from, s.orders[o].product);
            for (int at = from; at != to;) {
                const int kind = nextTopping(at, to);
                if (kind <= 0) break;
                if (kind == hummus::kFalafel) falafelWanted = true;
                at = hummus::applyTopping(kind, at)->productId;
            }
        }
    }
    if (s.fryer && !s.fryerBusy && s.freeFalafelPlaces > 0 && (falafelWanted || fryAhead_)) {
        if (falafelWanted) fryAhead_ = true;
        trace("fry", s.fryer);
        tap(s.fryer->position());
        return true;
    }
    if (teaWanted > s.busyPots && !s.idlePots.empty()) {
        tap(s.idlePots.front()->position());
        return true;
    }

    // Build the most urgent order that can move on.
    for (size_t o = 0; o < s.orders.size(); ++o) {
        const int want = s.orders[o].product;
        if (claim[o] >= 0) {
            const auto& p = s.products[static_cast<size_t>(claim[o])];
            int kind = nextTopping(p.id, towards(p.id, want));
            if (kind <= 0) continue;
            const Vec2 onIt = p.object->position() + Vec2{0.0f, -0.8f};
            if (kind == hummus::kFalafel) {
                auto free = std::find(portionUsed.begin(), portionUsed.end(), false);
                if (free == portionUsed.end()) continue;
                *free = true;
                trace("falafel on", p.object);
                drag(s.portions[static_cast<size_t>(free - portionUsed.begin())]->position(), onIt);
                return true;
            }
            if (slips(6)) {
                // A slip of the hand: the spoon next to the right one.
                kind = kind == hummus::kHummus ? hummus::kFool : hummus::kHummus;
            }
            SceneObject* bowl = w.find(bowlOf(kind));
            if (!bowl) continue;
            auto* b = bowl->getComponent<hummusBowl>();
            if (!b || !b->unlocked) continue;
            trace(bowlOf(kind), p.object);
            drag(bowl->position(), onIt);
            return true;
        }
        const int base = baseOf(want);
        const char* pile = pileOf(base);
        if (!pile) continue;
        SceneObject* pileObject = w.find(pile);
        auto* ing = pileObject ? pileObject->getComponent<instantiateIng>() : nullptr;
        if (!ing || !ing->unlocked) continue;
        const std::string prefix = placePrefixOf(base);
        bool room = false;
        for (int k = 1; k <= 3; ++k) room = room || placeFree(w.find(prefix + std::to_string(k) + "Place"));
        if (room) {
            trace("pile", pileObject);
            tap(pileObject->position());
            return true;
        }
        // Every place of that pile is taken: throw away something nobody is waiting for.
        for (size_t p = 0; p < s.products.size(); ++p) {
            if (used[p] || baseOf(s.products[p].id) != base || !s.trash) continue;
            trace("trash", s.products[p].object);
            drag(s.products[p].object->position(), s.trash->position());
            return true;
        }
    }

    if (!s.cash.empty()) {
        if (!cashPickupDue()) return false;
        tap(s.cash.front()->position());
        return true;
    }
    return false;
}

}  // namespace bot
