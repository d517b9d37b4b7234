/*
 * Steps through the salad hints by watching the first product turn from recipe 4 to 5, with a
 * delayed move between them and taps acting only at step 1 and from step 5.
 */
#include "tutorials/HumTutLev8.h"

void HumTutLev8::update() {
    if (CustomerHummusRest* c = cust.get(); c && c->isSeated && !check) {
        check = true;
        step = 1;
        reveal("hummusTut11");
    }
    const auto recipe = firstProduct();
    if (recipe) {
        // check1 rather than the step guards this, so recipe 4 brings the salad hint even without
        // a tap, and queues the delayed move once.
        if (*recipe == 4 && !check1) {
            check1 = true;
            step = 3;
            show("TutHumSalad2");
            moveTo(SaladSpot);
            invoke(&HumTutLev8::ChangePosition1, kStepAsideDelay);
        }
        if (*recipe == 5) check2 = true;
    }
    if (check2) {
        step = 5;
        show("hummusTut16");
        moveTo(ServeSpot);
        // Served (or thrown away): the serving hint has nothing left to point at.
        if (!recipe) end();
    }
}

void HumTutLev8::changeSteps() {
    if (step == 1) {
        show("TutHumSalad1");
        moveTo(SandwichSpot);
    } else if (step >= 5) {
        end();
    }
}

// Leaves step 4, where taps do nothing; once check2 is set, the next update() restores step 5 and
// ServeSpot.
void HumTutLev8::ChangePosition1() {
    moveTo(AsideSpot);
    step = 4;
}

void HumTutLev8::describe(engine::FieldVisitor& v) {
    describeCommon(v);
    v.field("cust", cust);
}
