/*
 * Looks up the text component on a counter's own object and returns null after logging the
 * component type and object name when there is none.
 */
#include "results/NumberLabel.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

engine::Text* ownLabel(engine::Component& owner) {
    engine::Text* label = owner.object().getComponent<engine::Text>();
    if (!label)
        engine::logLine(std::string(owner.typeName()) + " on " + owner.object().name +
                        ": no text label to show its number on");
    return label;
}
