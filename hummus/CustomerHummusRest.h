#pragma once
// A customer of the hummus and falafel restaurant. The level driver gives it a seat and puts it
// at the entrance; it walks to the seat with a little bob, sits down, rings, shows its order in
// up to three speech bubbles (children 0 to 2, each a ProductIDs) and waits while its patience
// bar (child 3) empties. Products handed over through the class-wide delivery values earn their
// price and some patience; a complete order pays with a tip and leaves a cash pile. A customer
// whose patience runs out pays only for what it got and walks out.
//
// Runs before every other component of the level (kExecutionOrder): served products clear the
// delivery flags at the start of their own update, so the customers must read them first.
#include <string>

#include "core/SeatSet.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"

class CustomerHummusRest : public engine::Behaviour<CustomerHummusRest>, public SeatSet {
public:
    static constexpr std::string_view kTypeName = "CustomerHummusRest";
    static constexpr int kExecutionOrder = -100;

    // Where customers stand and walk, in world units.
    static constexpr float kBobLow = 6.0f;
    static constexpr float kBobHigh = 6.4f;
    static constexpr float kWalkSpeed = 6.0f;
    static constexpr float kLeftAtX = 30.0f;

    int OrderProductID1 = 0, OrderProductID2 = 0, OrderProductID3 = 0;
    bool isServed = false;
    int totalPrice = 0;
    engine::Ref<engine::Image> serveBar;
    float time = 30.0f;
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

    // ---- class-wide delivery hand-off (not reset between levels unless noted) ----------------
    // The customer a served product touched last, and its order slots at that moment.
    inline static std::string objectName;
    inline static int PassedID1 = 0, PassedID2 = 0, PassedID3 = 0;
    // Scratch values of a customer's update. Overwritten every frame.
    inline static std::string objectName2;
    inline static bool isDestroied1 = false, isDestroied2 = false, isDestroied3 = false;
    // The tip of a fully served customer ("Humtips"); set by every customer on creation.
    inline static int tips = 0;

    // The price in gold of product number `order` with the current upgrades.
    int GetPrice(int order) const;

    void onCreate() override;
    void update() override;
    void onCollisionBegin(const engine::Collision& c) override;
    void onCollisionEnd(const engine::Collision& c) override;
    void describe(engine::FieldVisitor& v) override;

private:
    void move();
    void readOrder();
    void receiveProducts();
    void settleWhenServed();
    void showMoodOrGiveUp();

    void setBubblesActive(bool active);
    void freeSeat();
    void dropCash();
    void play(const engine::Ref<engine::AudioSource>& sound);
    // The seat object and availability flag of seat 1 to 4.
    int* orderSlot(int k);
    bool* deliveredFlag(int k);
};
