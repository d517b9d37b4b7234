#include "scenes/TutorialScenes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/ProductIDs.h"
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
// Above the level's HUD and goal banner, below its results, level-up and pause screens.
constexpr int kLevelHintOrder = 160;
// On the map: over the restaurant windows, under the language panel (which must stay usable).
constexpr int kMapHintOrder = menuui::kPanelOrder - 10;
// How far short of a station's or customer's centre the arrow's tip stops.
constexpr float kStationClearance = 1.6f;
constexpr float kCustomerClearance = 3.6f;
constexpr float kRestaurantClearance = 4.2f;

// Where the card of hint `name` goes so that its arrow's tip stops `clearance` short of
// `target`, kept inside the screen.
Vec2 spotBeside(std::string_view name, Vec2 target, float clearance) {
    const tutorials::HintPicture* hint = tutorials::findHintPicture(name);
    const tutorials::ArrowDir d = hint ? tutorials::arrowDir(hint->arrow) : tutorials::ArrowDir{};
    const float len = std::hypot(static_cast<float>(d.x), static_cast<float>(d.y));
    if (len == 0.0f) return target;
    const Vec2 tip{d.x * kHintSize.x * 0.5f, d.y * kHintSize.y * 0.5f};
    const Vec2 toward{d.x / len, d.y / len};
    Vec2 at{target.x - tip.x - toward.x * clearance, target.y - tip.y - toward.y * clearance};
    const Vec2 half{(menuui::kScreen.x - kHintSize.x) * 0.5f, (menuui::kScreen.y - kHintSize.y) * 0.5f};
    at.x = std::clamp(at.x, -half.x, half.x);
    at.y = std::clamp(at.y, -half.y, half.y);
    return at;
}

// A level tutorial's spot beside a named object, or none when the level has no such object.
Spot spotAt(World& w, std::string_view hint, std::string_view objectName,
            float clearance = kStationClearance) {
    SceneObject* o = w.find(objectName);
    if (!o) return std::nullopt;
    return spotBeside(hint, o->position(), clearance);
}

// The first customer sits at the first seat. Its hints stand below the counter, clear of the
// customers, their bubbles and the cash piles on the counter, with the arrow pointing up at it.
Spot customerSpot(World& w, std::string_view hint) { return spotAt(w, hint, "Seat1", kCustomerClearance); }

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

void humTut1(World& w) {
    auto& t = levelHint<HumTut1>(w, customerSpot(w, "hummusTut11"), &HumTut1::changeSteps);
    t.cust = firstCustomer(w);
    t.orderReadyC = firstBubble(w);
    t.BreadSpot = spotAt(w, "hummusTut12", "AllBread");
    t.FryerSpot = spotAt(w, "hummusTut13", "FalafelFryer");
    // The hummus hint points at the bowl: here the fryer stands far from it.
    t.HummusSpot = spotAt(w, "hummusTut14", "Hummus");
    t.ServeSpot = customerSpot(w, "hummusTut16");
}

void humTut2(World& w) {
    auto& t = levelHint<HumTut2>(w, spotAt(w, "hummusTut21", "TeaPot1"), &HumTut2::DeliverTheTea);
    t.cust = firstCustomer(w);
    t.orderReadyC = firstBubble(w);
    t.ServeSpot = customerSpot(w, "hummusTut23");
}

void humTut3(World& w) {
    auto& t = levelHint<HumTut3>(w, customerSpot(w, "hummusTut11"), &HumTut3::changeSteps);
    t.cust = firstCustomer(w);
    t.orderReadyC = firstBubble(w);
    t.BreadSpot = spotAt(w, "hummusTut3", "AllBreadHamam");
    t.FoolSpot = spotAt(w, "hummusTut3", "FoolBowl");
    t.ServeSpot = customerSpot(w, "hummusTut16");
}

// The topping hint needs no stepping aside here: it already stands clear of the bowl.
void humTutLev8(World& w) {
    auto& t = levelHint<HumTutLev8>(w, customerSpot(w, "hummusTut11"), &HumTutLev8::changeSteps);
    t.cust = firstCustomer(w);
    t.SandwichSpot = spotAt(w, "TutHumSalad1", "AllBread");
    t.SaladSpot = spotAt(w, "TutHumSalad2", "RegularSalad");
    t.AsideSpot = t.SaladSpot;
    t.ServeSpot = customerSpot(w, "hummusTut16");
}

void humTutLev12(World& w) {
    auto& t = levelHint<HumTutLev12>(w, customerSpot(w, "hummusTut11"), &HumTutLev12::changeSteps);
    t.cust = firstCustomer(w);
    t.SandwichSpot = spotAt(w, "TutHumHot1", "RegularSalad");
    t.SauceSpot = spotAt(w, "TutHumHot2", "HotSauce");
    t.AsideSpot = t.SauceSpot;
    t.ServeSpot = customerSpot(w, "hummusTut16");
}

void humTutLev18(World& w) {
    auto& t = levelHint<HumTutLev18>(w, customerSpot(w, "TutHumCon1"), &HumTutLev18::changeSteps);
    t.cust = firstCustomer(w);
    t.ContainerSpot = spotAt(w, "TutHumCon2", "HummusContainer");
    t.ServeSpot = customerSpot(w, "TutHumCon3");
}

}  // namespace

void buildHummusTutorial(World& w, std::string_view tutorial) {
    if (tutorial.empty()) return;
    struct Entry {
        std::string_view name;
        void (*build)(World&);
    };
    static constexpr Entry kTutorials[] = {
        {HumTut1::kTypeName, humTut1},         {HumTut2::kTypeName, humTut2},
        {HumTut3::kTypeName, humTut3},         {HumTutLev8::kTypeName, humTutLev8},
        {HumTutLev12::kTypeName, humTutLev12}, {HumTutLev18::kTypeName, humTutLev18},
    };
    for (const Entry& e : kTutorials)
        if (e.name == tutorial) return e.build(w);
    engine::logLine("level design: unknown tutorial \"" + std::string(tutorial) + "\"; the level has none");
}

void buildWorldTutorial(World& w) {
    SceneObject* rest = w.find("FalafelRest");
    const Vec2 start = spotBeside("Tut01", rest ? rest->position() : Vec2{}, kRestaurantClearance);
    hintObject<WorldTut1>(w, start, kMapHintOrder, &WorldTut1::changeSteps);
}

}  // namespace scenes
