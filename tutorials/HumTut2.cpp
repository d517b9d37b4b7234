/*
 * update() polls customer, pot and bubble every frame to move one step counter, and
 * DeliverTheTea() advances it for a tap and a brewing pot alike.
 */
#include "tutorials/HumTut2.h"

void HumTut2::update() {
    if (CustomerHummusRest* c = cust.get(); c && c->isSeated && !check) {
        check = true;
        step = 1;
        reveal("hummusTut21");
    }
    // The pot is brewing: the first hint has been followed.
    if (TeaPot* p = pot.get(); step == 1 && p && (p->isCooking || p->isAva)) DeliverTheTea();
    if (ProductIDs* bubble = orderReadyC.get(); bubble && bubble->ProductID == -1) {
        step = 3;
        show("hummusTut17");
    }
    // Comes after the cash hint is shown: the first call with that hint notes the money, and a
    // later rise ends the tutorial.
    leaveOnceCashIsCollected();
}

void HumTut2::DeliverTheTea() {
    if (step == 1) {
        show("hummusTut23");
        moveTo(ServeSpot);
        step = 2;
    } else if (step >= 3) {
        end();
    }
}

void HumTut2::describe(engine::FieldVisitor& v) {
    describeCommon(v);
    v.field("cust", cust);
    v.field("orderReadyC", orderReadyC);
    v.field("pot", pot);
}
