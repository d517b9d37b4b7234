/*
 * Watches the first customer, the first product and the bubble each frame and turns them into
 * steps, while taps through changeSteps() count only at step 1 and from step 4.
 */
#include "tutorials/HumTut3.h"

void HumTut3::update() {
    if (auto recipe = firstProduct(); recipe && *recipe == 19) check1 = true;
    if (CustomerHummusRest* c = cust.get(); c && c->isSeated && !check) {
        check = true;
        step = 1;
        reveal("hummusTut11");
    }
    // check1 stays set, so this repeats every frame: a ChangePosition1() firing late is moved back
    // to ServeSpot, and after the delivery the block below raises 3 to 4 again.
    if (check1) {
        step = 3;
        show("hummusTut16");
        moveTo(ServeSpot);
    }
    if (ProductIDs* bubble = orderReadyC.get(); bubble && bubble->ProductID == -1) {
        step = 4;
        show("hummusTut17");
    }
    leaveOnceCashIsCollected();
}

void HumTut3::changeSteps() {
    if (step == 1) {
        show("hummusTut3");
        moveTo(BreadSpot);
        step = 2;
        invoke(&HumTut3::ChangePosition1, kSecondSpotDelay);
    } else if (step >= 4) {
        end();
    }
}

void HumTut3::ChangePosition1() { moveTo(FoolSpot); }

void HumTut3::describe(engine::FieldVisitor& v) {
    describeCommon(v);
    v.field("cust", cust);
    v.field("orderReadyC", orderReadyC);
}
