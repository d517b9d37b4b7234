#pragma once
// The four seats as the level driver and every customer know them: each seat's scene object and
// its place component, whose free flag says whether a customer may take it. Both classes carry
// these fields under the same names, so they share them from here.
#include "core/placeAvailability.h"
#include "core/placeAvailability2.h"
#include "core/placeAvailability3.h"
#include "core/placeAvailability4.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

struct SeatSet {
    engine::ObjectRef firstPlace, secondPlace, thirdPlace, forthPlace;
    engine::Ref<placeAvailability> firstPlaceC;
    engine::Ref<placeAvailability2> secondPlaceC;
    engine::Ref<placeAvailability3> thirdPlaceC;
    engine::Ref<placeAvailability4> forthPlaceC;

    // Seat 1 to 4; nullptr for any other number or a seat that is gone.
    engine::SceneObject* seatObject(int seat) const;
    bool* seatFlag(int seat) const;
    void describeSeats(engine::FieldVisitor& v);
};
