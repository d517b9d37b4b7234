#pragma once
// A plate or a cola cup. Cooked grill items put on a plate build up its content: its content
// code (the product number) and its look change with each item. Dragged onto the customer who
// ordered that content and released within reach, it fills the first open order slot asking for
// it and goes; released elsewhere a plate goes back to its plate place and a cup is thrown away.
// The trash takes both. Plates and cups carry the tag "BG", the only one the customers react to.
//
// Hand-offs go through class-wide values: the customers read `toDestroy1..3` in their own update,
// which runs before every plate's (plates clear the flags first); the grill items raise
// destroyMet::toDestroy on release and the plate named `objectName` takes the item in its update.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

class MashawiPlates : public engine::Behaviour<MashawiPlates> {
public:
    static constexpr std::string_view kTypeName = "MashawiPlates";

    int ProductID = 0;    // template configuration: 0 (empty plate) or 10 (cola cup)
    bool isPepsi = false; // template configuration
    inline static std::string objectName;   // the plate a grill item last touched
    inline static std::string objectName2;  // the plate running its update
    inline static bool isDestroied = false; // copy of destroyMet::toDestroy
    inline static int typeOfMover = 0;      // kind of the item that last touched a plate
    engine::Vec2 mousePosition{};
    engine::Vec2 objectPosition{};
    engine::Ref<engine::SpriteRenderer> rend;
    // Copies of the delivery target (MashawiRestaurantCustomer::objectName, PassedID1..3).
    inline static std::string CustomerName;
    inline static int PassID1 = 0, PassID2 = 0, PassID3 = 0;
    // Delivery flags for order slots 1 to 3, read by the customers.
    inline static bool toDestroy1 = false, toDestroy2 = false, toDestroy3 = false;
    std::vector<std::string> Products1;  // template configuration: 31 looks by plate look index
    // The halo behind a plate while the player holds over it a cooked item it would take (scene
    // configuration; a cup has none).
    engine::ObjectRef targetGlow;

    void onCreate() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onCollisionBegin(const engine::Collision& c) override;
    void onCollisionEnd(const engine::Collision& c) override;
    void describe(engine::FieldVisitor& v) override;

    // The item kind (1 to 6) of a grill item's tag; 0 for any other tag.
    static int itemKindOfTag(std::string_view tag);

private:
    bool raised_ = false;  // the press enlarged it; the release shrinks it back
    engine::ObjectRef offered_;  // the grill item touching it last
    void refreshGlow();
    void grow(float by);
    bool handOver();
};
