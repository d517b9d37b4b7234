#pragma once
// The falafel fryer. A press starts one frying (a press while frying is ignored); when it ends,
// every free unlocked falafel place gets a portion at once. The frying time falls with the
// fryer level ("FalafelPlace").
#include <array>
#include <string>

#include "core/placeAvailability.h"
#include "core/placeAvailability2.h"
#include "core/placeAvailability3.h"
#include "engine/Audio.h"
#include "engine/Component.h"

class FalafelProcessor : public engine::Behaviour<FalafelProcessor> {
public:
    static constexpr std::string_view kTypeName = "FalafelProcessor";

    engine::ObjectRef Steam;
    bool isAva = false;  // busy frying
    int FalProcessTime = 10;
    int FalLevel = 0;
    engine::ObjectRef Ing;
    engine::ObjectRef firstPlace, secondPlace, thirdPlace;
    bool isCooking = false;
    engine::ObjectRef Falafels1, Falafels2, Falafels3;
    engine::Ref<placeAvailability> firstPlaceC;
    engine::Ref<placeAvailability2> secondPlaceC;
    engine::Ref<placeAvailability3> thirdPlaceC;
    engine::Ref<engine::AudioSource> FrySound;
    std::string PlaceHolderObject1 = "empty", PlaceHolderObject2 = "empty", PlaceHolderObject3 = "empty";

    void onCreate() override;
    void onPointerDown() override;
    void fixedUpdate() override;
    void describe(engine::FieldVisitor& v) override;

    void SwitchAva();

    // Seconds of frying at a fryer level; -1 outside 0 to 3 (the configured time stays).
    static int fryingTime(int level);

private:
    struct Slot {
        engine::ObjectRef& place;
        engine::ObjectRef& portion;
        std::string& holder;
        bool* isAva;
        bool locked;
    };
    std::array<Slot, 3> slots();
    void steam(bool on);
};
