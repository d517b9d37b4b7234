/*
 * Leads through the first sandwich: taps advance the early hints in changeSteps, while update
 * follows the product's recipe and the customer's bubble.
 */
#include "tutorials/HumTut1.h"

void HumTut1::onCreate() {
    HumTutorial::onCreate();
    invoke(&HumTut1::startTut1, kStartDelay);
}

void HumTut1::update() {
    if (auto recipe = firstProduct()) {
        if (*recipe == 2 || *recipe == 4) check = true;
        if (*recipe == 4) check1 = true;
    }
    // Both flags stay set, so these blocks run on each update. Their order matters: at recipe 4
    // both apply, and step 5 with its hint must overwrite step 4.
    if (check) {
        step = 4;
        show("hummusTut14");
        moveTo(HummusSpot);
    }
    if (check1) {
        step = 5;
        show("hummusTut16");
    }
    if (step == 5) moveTo(ServeSpot);
    if (ProductIDs* bubble = orderReadyC.get(); bubble && bubble->ProductID == -1) show("hummusTut17");
}

void HumTut1::startTut1() {
    step = 1;
    reveal("hummusTut11");
}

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
}
