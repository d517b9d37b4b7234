#pragma once
// A tea pot on the stove. It brews a cup onto its place: on a tap at stove level 0, by itself
// at levels 1 to 3 (from two seconds after it was created). Brewing, then 2 s of pouring, then
// the full cup waits on the place; once the cup is gone the pot brews again. A pot whose place
// the stove locks disappears.
#include <string>

#include "core/placeAvailability.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "hummus/TeaStove.h"

class TeaPot : public engine::Behaviour<TeaPot> {
public:
    static constexpr std::string_view kTypeName = "TeaPot";
    static constexpr float kPourSeconds = 2.0f;  // from the brew's end to a full cup

    engine::Ref<engine::AudioSource> InstanCup;
    engine::Ref<engine::AudioSource> PouringSound;
    std::string notWorking, working;
    bool isAva = false;  // busy with a cup
    engine::ObjectRef Steam;
    engine::ObjectRef Cup;
    engine::ObjectRef firstPlace;
    bool isCooking = false;
    engine::ObjectRef TeaCup;
    engine::Ref<engine::SpriteRenderer> rend;
    engine::Ref<placeAvailability> firstPlaceC;
    std::string PlaceHolderObject1 = "empty";
    engine::Ref<TeaStove> TeaPotLevelSet;
    bool delayCups = false;

    void onCreate() override;
    void fixedUpdate() override;
    void onPointerDown() override;
    void describe(engine::FieldVisitor& v) override;

    void StartPouring();
    void DelayCupsStart() { delayCups = true; }
    void SwitchToPour();
    void SwitchBack();

private:
    int stoveLevel() const;
    void steam(bool on);
    void show(const std::string& sprite);
    void shift(float dx, int dOrder);
};
