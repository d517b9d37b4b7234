#include "scenes/CustomerBuild.h"

namespace scenes {

DiningSounds DiningSounds::of(LevelBuild& b) {
    return {b.diningSound("RingSound"), b.diningSound("mHappySound"), b.diningSound("mSadSound"),
            b.diningSound("fHappySound"), b.diningSound("fSadSound")};
}

void takeSeats(SeatSet& set, const Seats& seats) {
    set.firstPlace = seats.objects[0]->ref();
    set.secondPlace = seats.objects[1]->ref();
    set.thirdPlace = seats.objects[2]->ref();
    set.forthPlace = seats.objects[3]->ref();
    set.firstPlaceC = seats.first;
    set.secondPlaceC = seats.second;
    set.thirdPlaceC = seats.third;
    set.forthPlaceC = seats.forth;
}

engine::Image* buildPatienceBar(engine::World& w, engine::SceneObject& customer, const layouts::CustomerLook& look) {
    engine::SceneObject& bar = w.createObject("serveBar", &customer);
    bar.setLocalPosition(look.patienceBar);
    bar.order = 1;
    auto* fill = bar.addComponent<engine::Image>(look.patienceFill, look.patienceBarSize);
    engine::SceneObject& frame = w.createObject("PatienceBack", &bar);
    frame.order = 0;
    frame.addComponent<engine::Image>(look.patienceBack, look.patienceBarSize);
    bar.setActive(false);
    return fill;
}

}  // namespace scenes
