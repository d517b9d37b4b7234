#pragma once
// The customer that both restaurants share. The level driver gives it a seat and puts it at the
// entrance; it walks to the seat with a little bob, sits down, rings, shows its order in up to
// three speech bubbles (children 0 to 2) and waits while its patience bar (child 3) empties.
// Products handed over through the class-wide delivery values earn their price and some
// patience; a complete order pays with a tip and leaves a cash pile. A customer whose patience
// runs out pays only for what it got and walks out.
//
// A restaurant's customer derives from RestaurantCustomer<Self, Bubble>, where Bubble is its
// speech bubbles' component (`ProductID`), and supplies what is its own:
//   void prepare();                               its part of creation (below)
//   static std::array<bool*, 3> deliveryFlags();  its served products' `toDestroy1` to `3`
//   static int& waitingCount(), servedCount(), lostCount();   its level driver's counters
//   int GetPrice(int order) const;                the price of a product number
//   void fillCashPile(engine::SceneObject& pile); the cash pile's gold and experience
// prepare() sets `tips`, `time`, `baseTime`, the mood pictures and `rend` as the customer is
// created; the base then finds its collider, bubbles and patience bar once.
// The class-wide values are the derived class's own (one set per restaurant).
//
// How a customer looks as it walks is presentation only: it keeps the position, the timings and
// the drawing orders of the rules, and draws its figure (`rend`) with an offset and a size of
// its own. Walking, it is drawn a little smaller, in the lane behind the seated customers; it
// steps forward as it sits down and back as it gets up. Customers keep a few units apart in that
// lane: coming in, by their seat (one heading for a seat further right walks ahead of the others
// and slows down as it nears its seat); and the level driver keeps each clear behind the figure
// ahead of it: one that would come closer stands and waits while the other walks on (one just
// getting up steps into the lane behind one passing by; one coming in makes the distance up
// afterwards and steps onto its seat as it sits down). So a group that comes in together or
// one after another, or leaves at any moments, walks in file instead of on one spot, and
// everyone walks on off the screen.
//
// Runs before every other component of the level (kExecutionOrder): served products clear the
// delivery flags at the start of their own update, so the customers must read them first.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "core/Credit.h"
#include "core/DiningRoom.h"
#include "core/LevelCounters.h"
#include "core/LevelLayers.h"
#include "core/SeatSet.h"
#include "core/Tags.h"
#include "engine/Audio.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/Wiring.h"

namespace core {

template <class Self, class BubbleT>
class RestaurantCustomer : public engine::Behaviour<Self>, public SeatSet {
public:
    using Bubble = BubbleT;
    static constexpr int kExecutionOrder = -100;

    // Where customers stand and walk, in world units.
    static constexpr float kBobLow = 6.0f;
    static constexpr float kBobHigh = 6.4f;
    static constexpr float kWalkSpeed = 6.0f;
    static constexpr float kLeftAtX = 30.0f;
    static constexpr int kLeftUnserved = -5;

    // The patience bar's colour for the share of patience left: green, then amber below a half,
    // red below a quarter (the bar's picture is a light shade that the colour tints).
    static engine::Color patienceColour(float share) {
        if (share < 0.25f) return {0.92f, 0.26f, 0.2f, 1.0f};
        if (share < 0.5f) return {1.0f, 0.72f, 0.18f, 1.0f};
        return {0.45f, 0.8f, 0.3f, 1.0f};
    }

    int OrderProductID1 = 0, OrderProductID2 = 0, OrderProductID3 = 0;
    bool isServed = false;
    int totalPrice = 0;
    engine::Ref<engine::Image> serveBar;
    float time = dining::kDefaultPatience;
    float waitTime = 0.0f;
    float baseTime = 0.0f;
    int seatNumber = 0;
    bool isSeated = false;
    engine::ObjectRef CashDrop;
    engine::ObjectRef Coins;
    engine::Vec2 CoinPlace{};
    engine::Ref<engine::SpriteRenderer> rend;
    std::string CusName;
    std::string Happy, Okay, Sad;
    bool isMale = true;
    engine::Ref<engine::AudioSource> RingSound, mHappySound, mSadSound, fHappySound, fSadSound;
    bool object1delivered = false, object2delivered = false, object3delivered = false;
    bool CashDropped = false;
    bool delivered = false;
    bool directionSwitcher = true;
    // Scene configuration, all optional: the glow shown behind the customer while a product is
    // over it (with the grey tint), the little effect (hearts) played as it is fully served, and
    // the one (a sparkle) played where a bubble was as its product arrives.
    engine::ObjectRef targetGlow, pleasedEffect, servedBubbleEffect;

    // ---- class-wide delivery hand-off (not reset between levels unless noted) ----------------
    // The customer a served product touched last, and its order slots at that moment.
    inline static std::string objectName;
    inline static int PassedID1 = 0, PassedID2 = 0, PassedID3 = 0;
    // Scratch values of a customer's update. Overwritten every frame.
    inline static std::string objectName2;
    inline static bool isDestroied1 = false, isDestroied2 = false, isDestroied3 = false;
    // The tip of a fully served customer; set by every customer on creation.
    inline static int tips = 0;
    // The values above, for the console's `state Class.field`.
    inline static const engine::ClassValues kHandOffValues =
        engine::ClassValues(Self::kTypeName,
                            {{"objectName", &objectName}, {"objectName2", &objectName2}, {"tips", &tips}})
            .numbered("PassedID", "", {&PassedID1, &PassedID2, &PassedID3})
            .numbered("isDestroied", "", {&isDestroied1, &isDestroied2, &isDestroied3});
    RestaurantCustomer() { static_cast<void>(kHandOffValues); }

    // The walking lane, for the level driver (see keepWalkersApart() in RestaurantDriver.h):
    // whether the figure walks in the lane, how far into it it has stepped (0 to 1), whether it
    // is walking out, where it is drawn, its place in the file (laneX), and holding it behind the
    // figure ahead, drawn at aheadX.
    // Walking out the figures keep a file's spacing; coming in, with their seats to reach, a
    // little less (still clear of each other: a walking figure is 2.75 wide).
    static constexpr float kFileSpacing = 3.0f;
    static constexpr float kComingInSpacing = 2.3f;
    bool inLane() const { return seatNumber != 0 && !isSeated && this->object().activeSelf(); }
    bool walkingOut() const { return seatNumber < 0; }
    float figureX() const {
        const engine::SpriteRenderer* figure = rend.get();
        return this->object().position().x + (figure ? figure->offset.x : 0.0f);
    }
    float laneX() const { return walkingOut() ? figureX() : this->object().position().x + lead(); }
    void holdBehind(float aheadX);
    float laneDepth() const { return laneDepth_; }

    void onCreate() override {
        self().prepare();
        findParts();
    }
    void update() override {
        move();
        readOrder();
        receiveProducts();
        settleWhenServed();
        showMoodOrGiveUp();
        drawFigure();
    }
    void onCollisionBegin(const engine::Collision& c) override;
    void onCollisionEnd(const engine::Collision& c) override;
    void describe(engine::FieldVisitor& v) override;

protected:
    Self& self() { return static_cast<Self&>(*this); }

private:
    static constexpr int kBubbles = 3;
    static constexpr int kPatienceBarChild = 3;
    static constexpr float kPatienceBonus = 5.0f;
    static constexpr float kHappyAbove = 25.0f;
    static constexpr float kOkayAbove = 10.0f;
    static constexpr float kSeatReachX = 0.5f;
    static constexpr float kSeatReachY = 5.0f;
    // The walking lane: the figure's size there, how fast it steps in and out of it (lane depth
    // a second; as long as a passer-by takes to walk a file's spacing on) and how far ahead a
    // customer walks in by the seat it heads for.
    static constexpr float kLaneScale = 0.86f;
    static constexpr float kStepRate = kWalkSpeed / kFileSpacing;
    static constexpr float kLeadShare = 1.0f / 3.0f;
    static constexpr float kFigureFollowRate = 12.0f;
    // Held back no further than this, so that a figure is always off the screen (x 17.8 plus its
    // half width) by the time its object is gone at kLeftAtX.
    static constexpr float kMostHeldBack = 10.0f;

    void move();
    void readOrder();
    void receiveProducts();
    void settleWhenServed();
    void showMoodOrGiveUp();
    void findParts();
    void drawFigure();
    float figureOffsetX() const;
    float lead() const;  // walking in: how far ahead of its object the figure would walk

    Bubble* bubble(int index) const { return bubbles_[static_cast<size_t>(index)].get(); }
    static void setActive(engine::SceneObject* o, bool active) {
        if (o && o->activeSelf() != active) o->setActive(active);
    }
    static void show(engine::SpriteRenderer* r, const std::string& picture) {
        if (r && r->sprite != picture) r->sprite = picture;
    }
    static void play(const engine::Ref<engine::AudioSource>& sound) {
        if (engine::AudioSource* s = sound.get()) s->play();
    }
    void setBubblesActive(bool active) {
        for (const engine::ObjectRef& b : bubbleObjects_) setActive(b.get(), active);
    }
    void freeSeat() {
        if (bool* flag = seatFlag(seatNumber)) *flag = true;
    }
    void dropCash();
    void sparkleAt(engine::Vec2 local) {
        engine::SceneObject* fx = servedBubbleEffect.get();
        engine::ParticleSystem* p = fx ? fx->getComponent<engine::ParticleSystem>() : nullptr;
        if (!p) return;
        fx->setLocalPosition(local);
        p->play();
    }
    int* orderSlot(int k) { return k == 1 ? &OrderProductID1 : k == 2 ? &OrderProductID2 : &OrderProductID3; }
    bool* deliveredFlag(int k) {
        return k == 1 ? &object1delivered : k == 2 ? &object2delivered : &object3delivered;
    }

    // Found once on creation: the collider, the bubbles (children 0 to 2) and the patience bar.
    engine::Ref<engine::BoxCollider> collider_;
    std::array<engine::Ref<Bubble>, kBubbles> bubbles_;
    std::array<engine::ObjectRef, kBubbles> bubbleObjects_;
    engine::ObjectRef patienceBar_;
    // The figure as drawn: its full size, how far into the walking lane it is (0 at the seat, 1
    // in the lane), the height it is drawn at, the seat it walks to or from, and how far it has
    // fallen behind since it got up.
    engine::Vec2 figureSize_{};
    float laneDepth_ = 1.0f;
    float figureY_ = 0.0f;
    bool figurePlaced_ = false;
    int walkSeat_ = 0;
    float fallenBehind_ = 0.0f;
    // Walking in: how far the figure stands behind where its lead would draw it, held behind the
    // figure ahead; it makes the distance up at the walking pace once the way is clear.
    float heldIn_ = 0.0f;
};

// Walking in, sitting, walking out.
template <class Self, class B>
void RestaurantCustomer<Self, B>::move() {
    engine::SceneObject& me = this->object();
    const float dt = this->world().deltaTime();
    engine::BoxCollider* collider = collider_.get();
    if (isSeated) {
        if (collider) collider->enabled = true;
        me.setPosition({me.position().x, dining::kSeatY});
        // Once the clock has ended the level the customers still sitting wait as they are: the
        // results have credited the day, and a customer giving up later would pay gold the goal
        // bar shows but the saved gold never gets.
        if (!LevelCounters::clockTimeOut) time -= dt;
        me.order = layers::kSeatedCustomer;
        setActive(patienceBar_.get(), true);
        if (engine::Image* bar = serveBar.get()) {
            bar->fillAmount = baseTime > 0 ? std::clamp(time / baseTime, 0.0f, 1.0f) : 0.0f;
            bar->color = patienceColour(bar->fillAmount);
        }
        if (!delivered) {
            setBubblesActive(true);
            delivered = true;
            play(RingSound);
            Self::waitingCount() -= 1;
        }
    } else if (seatNumber != 0) {
        if (collider) collider->enabled = false;
        me.order = layers::kWalkingCustomer;
        setBubblesActive(false);
        setActive(patienceBar_.get(), false);
        if (waitTime <= 0) {
            engine::Vec2 p = me.position();
            if (p.y <= kBobLow) directionSwitcher = true;
            if (p.y >= kBobHigh) directionSwitcher = false;
            p.x += kWalkSpeed * dt;
            p.y += directionSwitcher ? dt : -dt;
            me.setPosition(p);
        }
        if (me.position().x >= kLeftAtX) me.setActive(false);
    }
    if (seatNumber != 0) {
        if (waitTime >= 0) waitTime -= dt;
        if (engine::SceneObject* seat = seatObject(seatNumber)) {
            const engine::Vec2 p = me.position(), s = seat->position();
            if (std::abs(p.x - s.x) <= kSeatReachX && std::abs(p.y - s.y) <= kSeatReachY)
                isSeated = true;
        }
    }
}

template <class Self, class B>
void RestaurantCustomer<Self, B>::findParts() {
    engine::SceneObject& me = this->object();
    collider_ = engine::Ref<engine::BoxCollider>(me.template getComponent<engine::BoxCollider>());
    for (int k = 0; k < kBubbles; ++k) {
        engine::SceneObject* b = me.child(k);
        bubbleObjects_[static_cast<size_t>(k)] = b ? b->ref() : engine::ObjectRef{};
        bubbles_[static_cast<size_t>(k)] = engine::Ref<Bubble>(b ? b->template getComponent<Bubble>() : nullptr);
    }
    engine::SceneObject* bar = me.child(kPatienceBarChild);
    patienceBar_ = bar ? bar->ref() : engine::ObjectRef{};
    if (engine::SpriteRenderer* r = rend.get()) figureSize_ = r->size;
    FK_WIRED(collider_.get(), "its collider");
    FK_WIRED(bubbles_[0].get() && bubbles_[1].get() && bubbles_[2].get(), "its three bubbles as children 0 to 2");
    FK_WIRED(patienceBar_.get(), "its patience bar as child 3");
    FK_WIRED(Coins.get(), "its cash pile template");
    FK_WIRED(this->firstPlace.get() && this->secondPlace.get() && this->thirdPlace.get() && this->forthPlace.get(),
             "its four seats");
}

// Draws the figure where the walk puts it (see the top of this file); the object itself stays
// where the rules put it.
template <class Self, class B>
void RestaurantCustomer<Self, B>::drawFigure() {
    engine::SpriteRenderer* figure = rend.get();
    if (!figure || !this->object().activeSelf()) return;
    const float dt = this->world().deltaTime();
    const engine::Vec2 p = this->object().position();
    if (seatNumber >= 1) {
        walkSeat_ = seatNumber;
        fallenBehind_ = 0.0f;
    }
    const bool walking = seatNumber != 0 && !isSeated;
    heldIn_ = walking && seatNumber >= 1 ? std::max(0.0f, heldIn_ - kWalkSpeed * dt) : 0.0f;
    const float depthGoal = isSeated ? 0.0f : 1.0f;
    laneDepth_ = depthGoal > laneDepth_ ? std::min(depthGoal, laneDepth_ + kStepRate * dt)
                                        : std::max(depthGoal, laneDepth_ - kStepRate * dt);
    // The drawn height follows the object's closely: the bob shows, the step from the walking
    // line down to the seat does not jump.
    figureY_ = figurePlaced_ ? figureY_ + (p.y - figureY_) * std::min(1.0f, kFigureFollowRate * dt) : p.y;
    figurePlaced_ = true;
    const float scale = 1.0f - (1.0f - kLaneScale) * laneDepth_;
    const engine::Vec2 size{figureSize_.x * scale, figureSize_.y * scale};
    // Smaller with its feet where they were: further back, behind the counter all the same.
    const float standY = figureY_ - p.y - (figureSize_.y - size.y) * 0.5f;
    figure->size = size;
    // Sitting down, a figure drawn off its seat steps onto it instead of jumping.
    const float seatStep = 2.0f * kWalkSpeed * dt;
    const float x =
        walking ? figureOffsetX() : std::clamp(0.0f, figure->offset.x - seatStep, figure->offset.x + seatStep);
    figure->offset = {x, standY};
}

// Ahead of the object walking in (by the seat it heads for, less and less as it nears it),
// behind it walking out by as long as it has waited (holdBehind).
template <class Self, class B>
float RestaurantCustomer<Self, B>::figureOffsetX() const {
    return seatNumber < 1 ? -fallenBehind_ : lead() - heldIn_;
}

template <class Self, class B>
float RestaurantCustomer<Self, B>::lead() const {
    const float gap = kFileSpacing * static_cast<float>(walkSeat_ - 1);
    const engine::SceneObject* seat = seatObject(seatNumber);
    const float toGo = seat ? std::max(0.0f, seat->position().x - this->object().position().x) : 0.0f;
    return std::min(gap, toGo * kLeadShare);
}

template <class Self, class B>
void RestaurantCustomer<Self, B>::holdBehind(float aheadX) {
    engine::SpriteRenderer* figure = rend.get();
    const float over = figureX() - (aheadX - (walkingOut() ? kFileSpacing : kComingInSpacing));
    if (!figure || over <= 0.0f) return;
    if (!walkingOut()) {
        // Walking in it gives up its lead and at most a file's spacing more, which it steps up
        // onto its seat as it sits down.
        const float back = std::min(over, std::max(0.0f, figure->offset.x + kFileSpacing));
        heldIn_ += back;
        figure->offset.x -= back;
        return;
    }
    // It stands (its figure falls behind at the walking pace), never steps back.
    const float wait = std::min(over, kWalkSpeed * this->world().deltaTime());
    fallenBehind_ = std::min(kMostHeldBack, fallenBehind_ + wait);
    figure->offset.x = -fallenBehind_;
}

template <class Self, class B>
void RestaurantCustomer<Self, B>::readOrder() {
    for (int k = 1; k <= kBubbles; ++k)
        if (auto* b = bubble(k - 1)) *orderSlot(k) = b->ProductID;
}

// Products handed over since the products' last update, through the class-wide flags.
template <class Self, class B>
void RestaurantCustomer<Self, B>::receiveProducts() {
    const std::array<bool*, 3> productFlags = Self::deliveryFlags();
    objectName2 = this->object().name;
    isDestroied1 = *productFlags[0];
    isDestroied2 = *productFlags[1];
    isDestroied3 = *productFlags[2];
    const bool handedOver[kBubbles] = {isDestroied1, isDestroied2, isDestroied3};
    for (int k = 1; k <= kBubbles; ++k) {
        if (!handedOver[k - 1] || objectName != this->object().name || *deliveredFlag(k) || time <= 0 ||
            LevelCounters::clockTimeOut)
            continue;
        if (auto* b = bubble(k - 1)) {
            b->ProductID = -k;
            setActive(&b->object(), false);
            sparkleAt(b->object().localPosition());
        }
        if (time < baseTime) time += kPatienceBonus;
        else if (time > baseTime) time = baseTime;
        *deliveredFlag(k) = true;
        totalPrice = creditedBalance(totalPrice, self().GetPrice(*orderSlot(k)));
        *productFlags[k - 1] = false;
    }
}

// The whole order has arrived (as read this frame): pay, free the seat, leave the cash.
template <class Self, class B>
void RestaurantCustomer<Self, B>::settleWhenServed() {
    if (OrderProductID1 != -1 || OrderProductID2 != -2 || OrderProductID3 != -3) return;
    isSeated = false;
    if (!isServed) {
        LevelCounters::todayIncome = creditedBalance(LevelCounters::todayIncome, totalPrice);
        totalPrice = creditedBalance(totalPrice, tips);
        if (totalPrice == INT_MAX)
            engine::logOnce("level: a bill reached the largest amount and stops there; the saved "
                            "prices or tips are out of range");
        LevelCounters::todayTips = creditedBalance(LevelCounters::todayTips, tips);
        LevelCounters::todayTotalIncome = creditedBalance(LevelCounters::todayTotalIncome, totalPrice);
        Self::servedCount() += 1;
        isServed = true;
    }
    freeSeat();
    seatNumber = -1;
    if (!CashDropped) {
        play(isMale ? mHappySound : fHappySound);
        if (engine::SceneObject* hearts = pleasedEffect.get())
            if (auto* p = hearts->getComponent<engine::ParticleSystem>()) p->play();
        CoinPlace = {this->object().position().x, dining::kCashPileY};
        dropCash();
        CashDropped = true;
    }
}

template <class Self, class B>
void RestaurantCustomer<Self, B>::showMoodOrGiveUp() {
    engine::SpriteRenderer* r = rend.get();
    if (time > kHappyAbove) return show(r, Happy);
    if (time > kOkayAbove) return show(r, Okay);
    if (time > 0) return show(r, Sad);
    isSeated = false;
    if (!isServed) {
        LevelCounters::todayIncome = creditedBalance(LevelCounters::todayIncome, totalPrice);
        LevelCounters::todayTotalIncome = creditedBalance(LevelCounters::todayTotalIncome, totalPrice);
        Self::lostCount() += 1;
        isServed = true;
    }
    setBubblesActive(false);
    for (int k = 0; k < kBubbles; ++k)
        if (auto* b = bubble(k)) b->ProductID = kLeftUnserved;
    freeSeat();
    seatNumber = -1;
    if (!CashDropped) {
        CoinPlace = {this->object().position().x, dining::kCashPileY};
        play(isMale ? mSadSound : fSadSound);
        if (totalPrice >= 1) dropCash();
        CashDropped = true;
    }
}

template <class Self, class B>
void RestaurantCustomer<Self, B>::onCollisionBegin(const engine::Collision& c) {
    if (c.otherTag != tag::kBackground) return;
    objectName = this->object().name;
    PassedID1 = OrderProductID1;
    PassedID2 = OrderProductID2;
    PassedID3 = OrderProductID3;
    if (engine::SpriteRenderer* r = rend.get()) r->color = engine::Color::grey();
    setActive(targetGlow.get(), true);
}

// The original tint is given as 255 in every channel; our colours run 0 to 1, where that is white.
template <class Self, class B>
void RestaurantCustomer<Self, B>::onCollisionEnd(const engine::Collision&) {
    if (engine::SpriteRenderer* r = rend.get()) r->color = engine::Color::white();
    setActive(targetGlow.get(), false);
}

template <class Self, class B>
void RestaurantCustomer<Self, B>::dropCash() {
    engine::SceneObject* coins = Coins.get();
    if (!coins) return;
    engine::SceneObject& pile = this->world().instantiate(*coins, CoinPlace);
    CashDrop = pile.ref();
    self().fillCashPile(pile);
}

template <class Self, class B>
void RestaurantCustomer<Self, B>::describe(engine::FieldVisitor& v) {
    engine::numberedFields(v, "OrderProductID", "", OrderProductID1, OrderProductID2, OrderProductID3);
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
    engine::numberedFields(v, "object", "delivered", object1delivered, object2delivered, object3delivered);
    v.field("CashDropped", CashDropped);
    v.field("delivered", delivered);
    v.field("directionSwitcher", directionSwitcher);
}

}  // namespace core
