#include "scenes/TutorialScenes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/LevelLayers.h"
#include "core/ProgressKeys.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/ProductIDs.h"
#include "hummus/TeaPot.h"
#include "hummus/TeaStove.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"
#include "scenes/MenuUi.h"
#include "tutorials/HintArt.h"
#include "tutorials/HumTut1.h"
#include "tutorials/HumTut2.h"
#include "tutorials/HumTut3.h"
#include "tutorials/HumTutLev12.h"
#include "tutorials/HumTutLev18.h"
#include "tutorials/HumTutLev8.h"
#include "tutorials/WorldTut1.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using tutorials::Spot;

constexpr Vec2 kHintSize{tutorials::kHintWidthPx / tutorials::kHintPixelsPerUnit,
                         tutorials::kHintHeightPx / tutorials::kHintPixelsPerUnit};
constexpr Vec2 kCardHalf{kHintSize.x * tutorials::kCardShareX * 0.5f, kHintSize.y * tutorials::kCardShareY * 0.5f};
// Above the level's HUD; under a product the player carries (it stays in sight all the way to
// the customer), the notices and the results, level-up and pause screens.
constexpr int kLevelHintOrder = core::layers::kHeldProduct - 10;
// On the map: over the restaurant windows, under the language panel (which must stay usable).
constexpr int kMapHintOrder = menuui::kPanelOrder - 10;
// How far short of a station's or customer's centre the arrow's tip stops.
constexpr float kStationClearance = 1.6f;
constexpr float kCustomerClearance = 3.6f;
constexpr float kPlaceClearance = 0.4f;
constexpr float kRestaurantClearance = 4.2f;
// The least room left between a card and what it keeps clear of.
constexpr float kCardGap = 0.1f;

// Where the card of hint `name` goes so that its arrow's tip stops `clearance` short of `target`.
Vec2 idealSpot(std::string_view name, Vec2 target, float clearance) {
    const tutorials::HintPicture* hint = tutorials::findHintPicture(name);
    const tutorials::ArrowDir d = hint ? tutorials::arrowDir(hint->arrow) : tutorials::ArrowDir{};
    const float len = std::hypot(static_cast<float>(d.x), static_cast<float>(d.y));
    if (len == 0.0f) return target;
    const Vec2 tip{d.x * kHintSize.x * 0.5f, d.y * kHintSize.y * 0.5f};
    const Vec2 toward{d.x / len, d.y / len};
    return {target.x - tip.x - toward.x * clearance, target.y - tip.y - toward.y * clearance};
}

// The area an object shows or can be touched on: its picture, image and collider together.
std::optional<HintBox> boxOf(const SceneObject& o) {
    std::optional<HintBox> box;
    const Vec2 scale = o.lossyScale(), at = o.position();
    auto add = [&](Vec2 size, Vec2 offset) {
        if (size.x <= 0 || size.y <= 0) return;
        const Vec2 half{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
        const Vec2 c = at + Vec2{offset.x * scale.x, offset.y * scale.y};
        const HintBox b{c - half, c + half};
        box = box ? HintBox{{std::min(box->lo.x, b.lo.x), std::min(box->lo.y, b.lo.y)},
                            {std::max(box->hi.x, b.hi.x), std::max(box->hi.y, b.hi.y)}}
                  : b;
    };
    if (const auto* s = o.getComponent<engine::SpriteRenderer>()) add(s->size, s->offset);
    if (const auto* i = o.getComponent<engine::Image>()) add(i->size, {});
    if (const auto* c = o.getComponent<engine::BoxCollider>()) add(c->size, c->offset);
    return box;
}

}  // namespace

float HintBox::overlap(const HintBox& o) const {
    const float w = std::min(hi.x, o.hi.x) - std::max(lo.x, o.lo.x);
    const float h = std::min(hi.y, o.hi.y) - std::max(lo.y, o.lo.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

HintBox hintCard(Vec2 at) { return {at - kCardHalf, at + kCardHalf}; }

std::vector<HintBox> hintShows(std::string_view name, Vec2 at) {
    std::vector<HintBox> shows{hintCard(at)};
    const tutorials::HintPicture* hint = tutorials::findHintPicture(name);
    const tutorials::ArrowDir d = hint ? tutorials::arrowDir(hint->arrow) : tutorials::ArrowDir{};
    if (d.x == 0 && d.y == 0) return shows;
    // From the card's edge to the tip on the picture's border, as wide as the arrow's head.
    constexpr float kArrowHalfWidth = 0.4f;
    const Vec2 tip = at + Vec2{d.x * kHintSize.x * 0.5f, d.y * kHintSize.y * 0.5f};
    const Vec2 base = at + Vec2{d.x * kCardHalf.x, d.y * kCardHalf.y};
    const Vec2 w{kArrowHalfWidth, kArrowHalfWidth};
    shows.push_back({Vec2{std::min(tip.x, base.x), std::min(tip.y, base.y)} - w,
                     Vec2{std::max(tip.x, base.x), std::max(tip.y, base.y)} + w});
    return shows;
}

Vec2 clearSpot(std::string_view name, Vec2 ideal, const std::vector<HintBox>& keepClear) {
    const Vec2 screenHalf = menuui::kScreen * 0.5f;
    const Vec2 lo = kCardHalf - screenHalf, hi = screenHalf - kCardHalf;
    // The best spot lies at the ideal one on an axis or keeps just the gap between an edge of
    // the card or arrow and one of what it keeps clear of (or touches the screen's edge): those
    // coordinates are all there is to try.
    std::vector<float> xs{std::clamp(ideal.x, lo.x, hi.x), lo.x, hi.x};
    std::vector<float> ys{std::clamp(ideal.y, lo.y, hi.y), lo.y, hi.y};
    const std::vector<HintBox> shape = hintShows(name, {});
    for (const HintBox& b : keepClear)
        for (const HintBox& part : shape) {
            xs.push_back(b.lo.x - kCardGap - part.hi.x);
            xs.push_back(b.hi.x + kCardGap - part.lo.x);
            ys.push_back(b.lo.y - kCardGap - part.hi.y);
            ys.push_back(b.hi.y + kCardGap - part.lo.y);
        }
    // A hair less than the gap, so that a card kept just the gap away counts as clear.
    const Vec2 margin{kCardGap * 0.99f, kCardGap * 0.99f};
    Vec2 best = {xs.front(), ys.front()};
    float bestCovered = std::numeric_limits<float>::max(), bestDistance = bestCovered;
    for (float x : xs) {
        if (x < lo.x || x > hi.x) continue;
        for (float y : ys) {
            if (y < lo.y || y > hi.y) continue;
            float covered = 0.0f;
            for (const HintBox& shown : hintShows(name, {x, y}))
                for (const HintBox& b : keepClear) covered += HintBox{b.lo - margin, b.hi + margin}.overlap(shown);
            const float distance = std::hypot(x - ideal.x, y - ideal.y);
            if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
                best = {x, y};
                bestCovered = covered;
                bestDistance = distance;
            }
        }
    }
    return best;
}

std::vector<HintBox> hintKeepClear(World& w, int level) {
    std::vector<HintBox> out;
    auto keep = [&](const SceneObject* o) {
        if (!o) return;
        if (auto b = boxOf(*o)) out.push_back(*b);
    };
    // The HUD row, and everything above it: the clock, the pause button, the counter with its
    // cash piles and the customers with their bubbles.
    float hudTop = -menuui::kScreen.y * 0.5f;
    auto keepHud = [&](auto& self, const SceneObject& o) -> void {
        if (auto b = boxOf(o)) {
            out.push_back(*b);
            hudTop = std::max(hudTop, b->hi.y);
        }
        for (const SceneObject* child : o.children()) self(self, *child);
    };
    for (std::string_view name : {"Coins", "CustomersBadge", "ExpCollected"})
        if (const SceneObject* o = w.find(name)) keepHud(keepHud, *o);
    out.push_back({{-menuui::kScreen.x * 0.5f, hudTop}, menuui::kScreen * 0.5f});
    // Every station the level offers, with its places.
    w.forEachObject([&](SceneObject& o) {
        if (auto* pile = o.getComponent<instantiateIng>()) {
            if (instantiateIng::unlockLevel(o.name) > level) return;
            keep(&o);
            if (auto* p = pile->firstPlace.get()) keep(&p->object());
            if (auto* p = pile->secondPlace.get()) keep(&p->object());
            if (auto* p = pile->thirdPlace.get()) keep(&p->object());
        } else if (o.getComponent<hummusBowl>()) {
            if (hummusBowl::unlockLevel(o.name) <= level) keep(&o);
        } else if (auto* fryer = o.getComponent<FalafelProcessor>()) {
            keep(&o);
            for (const engine::ObjectRef& p : {fryer->firstPlace, fryer->secondPlace, fryer->thirdPlace}) keep(p.get());
        } else if (auto* stove = o.getComponent<TeaStove>()) {
            keep(&o);
            for (const auto& p : {stove->firstTeaPot, stove->SecondTeaPot, stove->ThirdTeaPot})
                if (auto* place = p.get()) keep(&place->object());
        } else if (o.getComponent<TeaPot>() || o.tag == "Trash") {
            keep(&o);
        }
    });
    return out;
}

namespace {

// What a level's hints keep clear of, worked out once as its tutorial is built.
struct LevelSpots {
    World& w;
    std::vector<HintBox> keepClear;

    // Beside a named object, the nearest to the ideal spot that covers none of `keepClear`;
    // none when the level has no such object.
    Spot at(std::string_view hint, std::string_view objectName, float clearance = kStationClearance) const {
        SceneObject* o = w.find(objectName);
        if (!o) return std::nullopt;
        return clearSpot(hint, idealSpot(hint, o->position(), clearance), keepClear);
    }
    // The first customer sits at the first seat; its hints point up at it from below the HUD.
    Spot customer(std::string_view hint) const { return at(hint, "Seat1", kCustomerClearance); }
};

// The tutorial's own object: a transparent hint image whose button runs `tap`.
template <class T>
T& hintObject(World& w, Vec2 at, int order, void (T::*tap)()) {
    SceneObject& o = w.createObject(std::string(T::kTypeName));
    o.setPosition(at);
    o.order = order;
    auto* image = o.addComponent<engine::Image>(std::string(), kHintSize);
    image->color = engine::Color{1, 1, 1, 0};
    auto* tut = o.addComponent<T>();
    tut->TutImage = image;
    o.addComponent<engine::Button>(kHintSize)->addClick(tut, tap);
    return *tut;
}

template <class T>
T& levelHint(World& w, Spot start, void (T::*tap)()) {
    return hintObject<T>(w, start.value_or(Vec2{}), kLevelHintOrder, tap);
}

CustomerHummusRest* firstCustomer(World& w) {
    SceneObject* c = w.find("Customer1");
    return c ? c->getComponent<CustomerHummusRest>() : nullptr;
}

ProductIDs* firstBubble(World& w) {
    SceneObject* c = w.find("Customer1");
    SceneObject* bubble = c && !c->children().empty() ? c->children().front() : nullptr;
    return bubble ? bubble->getComponent<ProductIDs>() : nullptr;
}

void humTut1(const LevelSpots& s) {
    World& w = s.w;
    auto& t = levelHint<HumTut1>(w, s.customer("hummusTut11"), &HumTut1::changeSteps);
    t.cust = firstCustomer(w);
    t.orderReadyC = firstBubble(w);
    t.BreadSpot = s.at("hummusTut12", "AllBread");
    t.FryerSpot = s.at("hummusTut13", "FalafelFryer");
    // The hummus hint points at the bowl: here the fryer stands far from it.
    t.HummusSpot = s.at("hummusTut14", "Hummus");
    t.ServeSpot = s.customer("hummusTut16");
}

void humTut2(const LevelSpots& s) {
    World& w = s.w;
    auto& t = levelHint<HumTut2>(w, s.at("hummusTut21", "TeaPot1"), &HumTut2::DeliverTheTea);
    t.cust = firstCustomer(w);
    if (SceneObject* pot = w.find("TeaPot1")) t.pot = pot->getComponent<TeaPot>();
    t.orderReadyC = firstBubble(w);
    t.ServeSpot = s.customer("hummusTut23");
}

// The hamam hint points along the row where the hamam breads are put, clear of the trash
// below it; then at the fool.
void humTut3(const LevelSpots& s) {
    World& w = s.w;
    auto& t = levelHint<HumTut3>(w, s.customer("hummusTut11"), &HumTut3::changeSteps);
    t.cust = firstCustomer(w);
    t.orderReadyC = firstBubble(w);
    t.BreadSpot = s.at("hummusTut3", "Hamam3Place", kPlaceClearance);
    t.FoolSpot = s.at("hummusTut3", "FoolBowl");
    t.ServeSpot = s.customer("hummusTut16");
}

// The new dish's first card talks about the customer's order; the topping hint needs no
// stepping aside here: it already stands clear of the bowl.
void humTutLev8(const LevelSpots& s) {
    World& w = s.w;
    auto& t = levelHint<HumTutLev8>(w, s.customer("hummusTut11"), &HumTutLev8::changeSteps);
    t.cust = firstCustomer(w);
    t.SandwichSpot = s.customer("TutHumSalad1");
    t.SaladSpot = s.at("TutHumSalad2", "RegularSalad");
    t.AsideSpot = t.SaladSpot;
    t.ServeSpot = s.customer("hummusTut16");
}

void humTutLev12(const LevelSpots& s) {
    World& w = s.w;
    auto& t = levelHint<HumTutLev12>(w, s.customer("hummusTut11"), &HumTutLev12::changeSteps);
    t.cust = firstCustomer(w);
    t.SandwichSpot = s.customer("TutHumHot1");
    t.SauceSpot = s.at("TutHumHot2", "HotSauce");
    t.AsideSpot = t.SauceSpot;
    t.ServeSpot = s.customer("hummusTut16");
}

// The container hint points down the containers' column, from above their places.
void humTutLev18(const LevelSpots& s) {
    World& w = s.w;
    auto& t = levelHint<HumTutLev18>(w, s.customer("TutHumCon1"), &HumTutLev18::changeSteps);
    t.cust = firstCustomer(w);
    t.ContainerSpot = s.at("TutHumCon2", "HummusContainer");
    t.ServeSpot = s.customer("TutHumCon3");
}

}  // namespace

void buildHummusTutorial(World& w, std::string_view tutorial, int level) {
    if (tutorial.empty()) return;
    struct Entry {
        std::string_view name;
        void (*build)(const LevelSpots&);
    };
    static constexpr Entry kTutorials[] = {
        {HumTut1::kTypeName, humTut1},         {HumTut2::kTypeName, humTut2},
        {HumTut3::kTypeName, humTut3},         {HumTutLev8::kTypeName, humTutLev8},
        {HumTutLev12::kTypeName, humTutLev12}, {HumTutLev18::kTypeName, humTutLev18},
    };
    // A level played again later finds more of the kitchen open.
    const int open = std::max(level, keys::read(w.prefs(), keys::lastUnlocked(keys::HummusRestaurant)));
    for (const Entry& e : kTutorials)
        if (e.name == tutorial) return e.build(LevelSpots{w, hintKeepClear(w, open)});
    engine::logLine("level design: unknown tutorial \"" + std::string(tutorial) + "\"; the level has none");
}

void buildWorldTutorial(World& w) {
    SceneObject* rest = w.find("FalafelRest");
    // Beside the hummus restaurant, clear of both restaurants.
    std::vector<HintBox> keepClear;
    for (std::string_view name : {"FalafelRest", "MashawiRest"})
        if (const SceneObject* o = w.find(name))
            if (auto b = boxOf(*o)) keepClear.push_back(*b);
    const Vec2 ideal = idealSpot("Tut01", rest ? rest->position() : Vec2{}, kRestaurantClearance);
    const Vec2 start = clearSpot("Tut01", ideal, keepClear);
    hintObject<WorldTut1>(w, start, kMapHintOrder, &WorldTut1::changeSteps);
}

}  // namespace scenes
