/*
 * Recomputes the position of every child on each update, so added children and changed fields take
 * effect without a separate call.
 */
#include "map/SpacerGrid.h"

#include "engine/SceneObject.h"

void SpacerGrid::update() {
    const int perRow = columns > 0 ? columns : 1;
    const float step = rightToLeft ? -cell.x : cell.x;
    // Centres a full row on x = 0: 10 columns of 2.6 run from -11.7 to 11.7.
    const float first = -0.5f * step * static_cast<float>(perRow - 1);
    const auto& children = object().children();
    for (size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        children[i]->setLocalPosition(
            {first + step * static_cast<float>(column), -cell.y * static_cast<float>(row)});
    }
}
