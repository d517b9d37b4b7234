#pragma once
// A grill item on a grill place: a skewer (Kabab, Koftah, Sheesh) or a vegetable (onions,
// peppers, tomatoes). It cooks while it lies there: shortly before its cooking time is up it
// shows its cooked look and blinks red and white; 7 seconds past it, it burns (burned look, tag
// "Burned", the burning sound once). Time held does not count, and every pick-up of a cooked
// item gives it one more second. A cooked item dropped on a plate that takes it is put on it
// (the one-frame pulse `toDestroy`, read by the plates) and frees its grill place; anything
// else flies back, with the refused-drop cross when it was let go on a plate that cannot take
// it (a burned item on any plate). The trash takes any item, burned ones included.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

class destroyMet : public engine::Behaviour<destroyMet> {
public:
    static constexpr std::string_view kTypeName = "destroyMet";
    static constexpr std::string_view kBurnedTag = "Burned";

    bool isVeg = false;  // template configuration
    int place = 0;       // the grill place it lies on, set by the dispenser
    float cookingTime = 0.0f;
    bool cooked = false;
    bool overCooked = false;
    bool cookingTimer = false;  // the cooking clock has stopped for good
    bool audioPlayed = false;
    engine::Ref<engine::SpriteRenderer> rend;
    std::string IngName;
    std::string rawImg, cookedImg, overCookedImg;
    engine::Ref<engine::AudioSource> burnedAudio;  // template configuration
    int ingType = 0;                               // template configuration: 1 to 6
    // The content code of the plate the last released item was tested against.
    inline static int ProductIDNumber = 0;
    engine::Vec2 initialPosition{};
    engine::Vec2 mousePosition{};
    // Copy of MashawiPlates::objectName, refreshed every frame.
    inline static std::string objectName;
    // An item was put on the plate named objectName in this frame; cleared after all updates.
    inline static bool toDestroy = false;
    bool objectInHand = false;

    void onCreate() override;
    void update() override;
    void lateUpdate() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onCollisionBegin(const engine::Collision& c) override;
    void describe(engine::FieldVisitor& v) override;

    // The name of the grill place it lies on ("M2", "V1"); empty before a dispenser set it.
    std::string placeName() const;
    // Whether an item let go at `item` lands on the plate standing at `plate`.
    static bool reaches(engine::Vec2 item, engine::Vec2 plate);

private:
    engine::ObjectRef lastPlate_;  // the plate or cup it touched last
    void show(const std::string& look);
    bool putOnPlate();
    void freePlace();
    void goBack();
};
