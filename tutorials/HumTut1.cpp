/*
 * Leads the player through one order by checking the kitchen on each update and swapping the hint
 * picture. Steps 1 and 2 advance through changeSteps; the later ones follow from the product that
 * firstProduct finds.
 */
#include "tutorials/HumTut1.h"

void HumTut1::onCreate() {
    HumTutorial::onCreate();
    invoke(&HumTut1::startTut1, kStartDelay);
}

void HumTut1::update() {
    const auto recipe = firstProduct();
    if (recipe) {
        if (*recipe == 2 || *recipe == 4) check = true;
        if (*recipe == 4) check1 = true;
    }
    // The bread hint has been followed once there is a bread: on to the fryer.
    if (step == 2 && recipe) changeSteps();
    if (check) {
        step = 4;
        show("hummusTut14");
        moveTo(HummusSpot);
    }
    // Product 4 sets both flags, so step passes through 4 and ends at 5 in one update. The flags
    // stay set, keeping the hint after the product is gone.
    if (check1) {
        step = 5;
        show("hummusTut16");
    }
    if (step == 5) moveTo(ServeSpot);
    if (ProductIDs* bubble = orderReadyC.get(); bubble && bubble->ProductID == -1) show("hummusTut17");
    leaveOnceCashIsCollected();
}

void HumTut1::startTut1() {
    if (CustomerHummusRest* c = cust.get(); c && !c->isSeated) {
        invoke(&HumTut1::startTut1, kSeatedCheck);
        return;
    }
    step = 1;
    reveal("hummusTut11");
}

// Steps 3 and 4 ignore this call.
void HumTut1::changeSteps() {
    if (step == 1) {
        show("hummusTut12");
        moveTo(BreadSpot);
        step = 2;
    } else if (step == 2) {
        show("hummusTut13");
        moveTo(FryerSpot);
        step = 3;
    } else if (step >= 5) {
        end();
    }
}

void HumTut1::describe(engine::FieldVisitor& v) {
    describeCommon(v);
    v.field("orderReadyC", orderReadyC);
    v.field("cust", cust);
}
