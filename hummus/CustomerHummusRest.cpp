#include "hummus/CustomerHummusRest.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Credit.h"
#include "core/DiningRoom.h"
#include "core/LevelCounters.h"
#include "core/ProgressKeys.h"
#include "core/Tags.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "hummus/CusomerManager.h"
#include "hummus/MenuPrices.h"
#include "hummus/ProductIDs.h"
#include "hummus/detectCollHummusRest.h"
#include "results/CheckMoney.h"

using engine::SceneObject;

namespace {
constexpr int kBubbles = 3;
constexpr int kPatienceBarChild = 3;
constexpr int kLeftUnserved = -5;
constexpr float kPatienceBonus = 5.0f;
constexpr float kHappyAbove = 25.0f;
constexpr float kOkayAbove = 10.0f;
constexpr float kSeatReachX = 0.5f;
constexpr float kSeatReachY = 5.0f;

void setActive(SceneObject* o, bool active) {
    if (o && o->activeSelf() != active) o->setActive(active);
}

ProductIDs* bubble(const SceneObject& customer, int index) {
    SceneObject* b = customer.child(index);
    return b ? b->getComponent<ProductIDs>() : nullptr;
}

void show(engine::SpriteRenderer* r, const std::string& picture) {
    if (r && r->sprite != picture) r->sprite = picture;
}
}  // namespace

int CustomerHummusRest::GetPrice(int order) const {
    return menu::productPrice(order, menu::currentPrices(world().prefs()));
}

void CustomerHummusRest::onCreate() {
    const engine::PrefStore& store = world().prefs();
    tips = readAmount(store, keys::Humtips);
    time = time + keys::read(store, keys::HumCusTime);
    baseTime = time;
    rend = engine::Ref<engine::SpriteRenderer>(object().getComponent<engine::SpriteRenderer>());
    CusName = rend ? rend->sprite : std::string();
    Happy = CusName;
    Okay = CusName + "1";
    Sad = CusName + "2";
}

void CustomerHummusRest::update() {
    move();
    readOrder();
    receiveProducts();
    settleWhenServed();
    showMoodOrGiveUp();
}

// Walking in, sitting, walking out.
void CustomerHummusRest::move() {
    SceneObject& self = object();
    const float dt = world().deltaTime();
    auto* collider = self.getComponent<engine::BoxCollider>();
    if (isSeated) {
        if (collider) collider->enabled = true;
        self.setPosition({self.position().x, dining::kSeatY});
        time -= dt;
        self.order = -2;
        setActive(self.child(kPatienceBarChild), true);
        if (engine::Image* bar = serveBar.get())
            bar->fillAmount = baseTime > 0 ? std::clamp(time / baseTime, 0.0f, 1.0f) : 0.0f;
        if (!delivered) {
            setBubblesActive(true);
            delivered = true;
            play(RingSound);
            CusomerManager::NumberofCustomers -= 1;
        }
    } else if (seatNumber != 0) {
        if (collider) collider->enabled = false;
        self.order = -3;
        setBubblesActive(false);
        setActive(self.child(kPatienceBarChild), false);
        if (waitTime <= 0) {
            engine::Vec2 p = self.position();
            if (p.y <= kBobLow) directionSwitcher = true;
            if (p.y >= kBobHigh) directionSwitcher = false;
            p.x += kWalkSpeed * dt;
            p.y += directionSwitcher ? dt : -dt;
            self.setPosition(p);
        }
        if (self.position().x >= kLeftAtX) self.setActive(false);
    }
    if (seatNumber != 0) {
        if (waitTime >= 0) waitTime -= dt;
        if (SceneObject* seat = seatObject(seatNumber)) {
            const engine::Vec2 p = self.position(), s = seat->position();
            if (std::abs(p.x - s.x) <= kSeatReachX && std::abs(p.y - s.y) <= kSeatReachY)
                isSeated = true;
        }
    }
}

void CustomerHummusRest::readOrder() {
    for (int k = 1; k <= kBubbles; ++k)
        if (ProductIDs* b = bubble(object(), k - 1)) *orderSlot(k) = b->ProductID;
}

// Products handed over since the products' last update, through the class-wide flags.
void CustomerHummusRest::receiveProducts() {
    isDestroied1 = isDestroied2 = isDestroied3 = false;
    objectName2 = object().name;
    isDestroied1 = detectCollHummusRest::toDestroy1;
    isDestroied2 = detectCollHummusRest::toDestroy2;
    isDestroied3 = detectCollHummusRest::toDestroy3;
    bool* handedOver[kBubbles] = {&isDestroied1, &isDestroied2, &isDestroied3};
    bool* productFlags[kBubbles] = {&detectCollHummusRest::toDestroy1,
                                    &detectCollHummusRest::toDestroy2,
                                    &detectCollHummusRest::toDestroy3};
    for (int k = 1; k <= kBubbles; ++k) {
        if (!*handedOver[k - 1] || objectName != object().name || *deliveredFlag(k) || time <= 0)
            continue;
        if (ProductIDs* b = bubble(object(), k - 1)) {
            b->ProductID = -k;
            setActive(&b->object(), false);
        }
        if (time < baseTime) time += kPatienceBonus;
        else if (time > baseTime) time = baseTime;
        *deliveredFlag(k) = true;
        totalPrice = creditedBalance(totalPrice, GetPrice(*orderSlot(k)));
        *productFlags[k - 1] = false;
    }
}

// The whole order has arrived (as read this frame): pay, free the seat, leave the cash.
void CustomerHummusRest::settleWhenServed() {
    if (OrderProductID1 != -1 || OrderProductID2 != -2 || OrderProductID3 != -3) return;
    isSeated = false;
    if (!isServed) {
        core::LevelCounters::todayIncome = creditedBalance(core::LevelCounters::todayIncome, totalPrice);
        totalPrice = creditedBalance(totalPrice, tips);
        if (totalPrice == INT_MAX)
            engine::logOnce("hummus: a bill reached the largest amount and stops there; the saved "
                            "prices or tips are out of range");
        core::LevelCounters::todayTips = creditedBalance(core::LevelCounters::todayTips, tips);
        core::LevelCounters::todayTotalIncome = creditedBalance(core::LevelCounters::todayTotalIncome, totalPrice);
        CusomerManager::servedCustomers += 1;
        isServed = true;
    }
    freeSeat();
    seatNumber = -1;
    if (!CashDropped) {
        play(isMale ? mHappySound : fHappySound);
        CoinPlace = {object().position().x, dining::kCashPileY};
        dropCash();
        CashDropped = true;
    }
}

void CustomerHummusRest::showMoodOrGiveUp() {
    engine::SpriteRenderer* r = rend.get();
    if (time > kHappyAbove) return show(r, Happy);
    if (time > kOkayAbove) return show(r, Okay);
    if (time > 0) return show(r, Sad);
    isSeated = false;
    if (!isServed) {
        core::LevelCounters::todayIncome = creditedBalance(core::LevelCounters::todayIncome, totalPrice);
        core::LevelCounters::todayTotalIncome = creditedBalance(core::LevelCounters::todayTotalIncome, totalPrice);
        CusomerManager::lostCustomers += 1;
        isServed = true;
    }
    setBubblesActive(false);
    for (int k = 0; k < kBubbles; ++k)
        if (ProductIDs* b = bubble(object(), k)) b->ProductID = kLeftUnserved;
    freeSeat();
    seatNumber = -1;
    if (!CashDropped) {
        CoinPlace = {object().position().x, dining::kCashPileY};
        play(isMale ? mSadSound : fSadSound);
        if (totalPrice >= 1) dropCash();
        CashDropped = true;
    }
}

void CustomerHummusRest::onCollisionBegin(const engine::Collision& c) {
    if (c.otherTag != tag::kBackground) return;
    objectName = object().name;
    PassedID1 = OrderProductID1;
    PassedID2 = OrderProductID2;
    PassedID3 = OrderProductID3;
    if (engine::SpriteRenderer* r = rend.get()) r->color = engine::Color::grey();
}

// The original tint is given as 255 in every channel; our colours run 0 to 1, where that is white.
void CustomerHummusRest::onCollisionEnd(const engine::Collision&) {
    if (engine::SpriteRenderer* r = rend.get()) r->color = engine::Color::white();
}

void CustomerHummusRest::setBubblesActive(bool active) {
    for (int k = 0; k < kBubbles; ++k) setActive(object().child(k), active);
}

void CustomerHummusRest::freeSeat() {
    if (bool* flag = seatFlag(seatNumber)) *flag = true;
}

void CustomerHummusRest::dropCash() {
    SceneObject* coins = Coins.get();
    if (!coins) return;
    SceneObject& pile = world().instantiate(*coins, CoinPlace);
    CashDrop = pile.ref();
    if (auto* money = pile.getComponent<CheckMoney>()) {
        money->totalMoney = totalPrice;
        money->totalExp = totalPrice / 5;
    }
}

void CustomerHummusRest::play(const engine::Ref<engine::AudioSource>& sound) {
    if (engine::AudioSource* s = sound.get()) s->play();
}

int* CustomerHummusRest::orderSlot(int k) {
    return k == 1 ? &OrderProductID1 : k == 2 ? &OrderProductID2 : &OrderProductID3;
}

bool* CustomerHummusRest::deliveredFlag(int k) {
    return k == 1 ? &object1delivered : k == 2 ? &object2delivered : &object3delivered;
}

void CustomerHummusRest::describe(engine::FieldVisitor& v) {
    v.field("OrderProductID1", OrderProductID1);
    v.field("OrderProductID2", OrderProductID2);
    v.field("OrderProductID3", OrderProductID3);
    v.field("isServed", isServed);
    v.field("totalPrice", totalPrice);
    v.field("serveBar", serveBar);
    v.field("time", time);
    v.field("waitTime", waitTime);
    v.field("baseTime", baseTime);
    v.field("seatNumber", seatNumber);
    v.field("isSeated", isSeated);
    v.field("CashDrop", CashDrop);
    v.field("Coins", Coins);
    describeSeats(v);
    v.field("CoinPlace", CoinPlace);
    v.field("rend", rend);
    v.field("CusName", CusName);
    v.field("Happy", Happy);
    v.field("Okay", Okay);
    v.field("Sad", Sad);
    v.field("isMale", isMale);
    v.field("RingSound", RingSound);
    v.field("mHappySound", mHappySound);
    v.field("mSadSound", mSadSound);
    v.field("fHappySound", fHappySound);
    v.field("fSadSound", fSadSound);
    v.field("object1delivered", object1delivered);
    v.field("object2delivered", object2delivered);
    v.field("object3delivered", object3delivered);
    v.field("CashDropped", CashDropped);
    v.field("delivered", delivered);
    v.field("directionSwitcher", directionSwitcher);
}
