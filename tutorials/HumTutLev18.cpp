/*
 * A seated customer and a first product of recipe 12 drive the steps from update(), and taps in
 * changeSteps() act at step 1 and from step 3.
 */
#include "tutorials/HumTutLev18.h"

void HumTutLev18::update() {
    if (CustomerHummusRest* c = cust.get(); c && c->isSeated && !check) {
        check = true;
        step = 1;
        reveal("TutHumCon1");
    }
    const auto recipe = firstProduct();
    // Latched, because the end below is reached only when recipe 12 was seen earlier and
    // firstProduct() now returns nothing.
    if (recipe && *recipe == 12) check1 = true;
    if (check1) {
        step = 3;
        show("TutHumCon3");
        moveTo(ServeSpot);
        // Served (or thrown away): the serving hint has nothing left to point at.
        if (!recipe) end();
    }
}

void HumTutLev18::changeSteps() {
    if (step == 1) {
        show("TutHumCon2");
        moveTo(ContainerSpot);
        step = 2;
    } else if (step >= 3) {
        end();
    }
}

void HumTutLev18::describe(engine::FieldVisitor& v) {
    describeCommon(v);
    v.field("cust", cust);
}
