/*
 * Looks up the text label on a counter's own object, reporting a wiring fault and returning null
 * when there is none.
 */
#include "results/NumberLabel.h"

#include "engine/SceneObject.h"
#include "engine/Wiring.h"

engine::Text* ownLabel(engine::Component& owner) {
    engine::Text* label = owner.object().getComponent<engine::Text>();
    if (!label) engine::wiringFault(owner, "label", "a text label to show its number on");
    return label;
}
