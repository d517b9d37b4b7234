/*
 * Maps a seat number from 1 to 4 to that seat's scene object or free flag, and lists the same
 * fields for the visitor.
 */
#include "core/SeatSet.h"

#include "engine/World.h"

engine::SceneObject* SeatSet::seatObject(int seat) const {
    switch (seat) {
        case 1: return firstPlace.get();
        case 2: return secondPlace.get();
        case 3: return thirdPlace.get();
        case 4: return forthPlace.get();
        default: return nullptr;
    }
}

// Returns a pointer into the place component itself, so a caller writing false through it takes
// the seat for everyone. The handle is tested first because an empty one has no flag to point at.
bool* SeatSet::seatFlag(int seat) const {
    switch (seat) {
        case 1: return firstPlaceC ? &firstPlaceC->isAva : nullptr;
        case 2: return secondPlaceC ? &secondPlaceC->isAva : nullptr;
        case 3: return thirdPlaceC ? &thirdPlaceC->isAva : nullptr;
        case 4: return forthPlaceC ? &forthPlaceC->isAva : nullptr;
        default: return nullptr;
    }
}

void SeatSet::describeSeats(engine::FieldVisitor& v) {
    v.field("firstPlace", firstPlace);
    v.field("secondPlace", secondPlace);
    v.field("thirdPlace", thirdPlace);
    v.field("forthPlace", forthPlace);
    v.field("firstPlaceC", firstPlaceC);
    v.field("secondPlaceC", secondPlaceC);
    v.field("thirdPlaceC", thirdPlaceC);
    v.field("forthPlaceC", forthPlaceC);
}
