/*
 * Leads from a seated customer through recipes 5 and 6 to serving, with update() following the
 * product, changeSteps() the taps and ChangePosition1() the delayed move.
 */
#include "tutorials/HumTutLev12.h"

void HumTutLev12::update() {
    if (CustomerHummusRest* c = cust.get(); c && c->isSeated && !check) {
        check = true;
        step = 1;
        reveal("hummusTut11");
    }
    const auto recipe = firstProduct();
    if (recipe) {
        // Step 2 makes a sandwich finished early wait for the tap, and leaving step 2 here keeps
        // the delayed call from being queued again.
        if (*recipe == 5 && step == 2) {
            check1 = true;
            step = 3;
            show("TutHumHot2");
            moveTo(SauceSpot);
            invoke(&HumTutLev12::ChangePosition1, kStepAsideDelay);
        }
        if (*recipe == 6) check2 = true;
    }
    if (check2) {
        // Set every frame, so if recipe 6 comes within two seconds, the pending ChangePosition1()
        // lowers the step to 4 only until the next update().
        step = 5;
        show("hummusTut16");
        moveTo(ServeSpot);
        // Served (or thrown away): the serving hint has nothing left to point at.
        if (!recipe) end();
    }
}

void HumTutLev12::changeSteps() {
    if (step == 1) {
        show("TutHumHot1");
        moveTo(SandwichSpot);
        step = 2;
    } else if (step >= 5) {
        end();
    }
}

void HumTutLev12::ChangePosition1() {
    moveTo(AsideSpot);
    step = 4;
}

void HumTutLev12::describe(engine::FieldVisitor& v) {
    describeCommon(v);
    v.field("cust", cust);
}
