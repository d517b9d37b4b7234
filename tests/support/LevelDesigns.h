#pragma once
// Level designs written in code, for tests that build a level of either restaurant without a
// design file: the level's customers, its clock and its goal.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/DiningRoom.h"
#include "scenes/LevelDesign.h"

namespace fktest {

// A customer ordering `order` (bubble 1 to 3), with its patience, its wait before it comes in
// and its look ("m1H": a man, "w2H": a woman).
inline levels::CustomerDesign customerDesign(std::array<int, 3> order, float patience = dining::kDefaultPatience,
                                             float waitTime = 0.0f, std::string look = "m1H") {
    levels::CustomerDesign c;
    c.order = order;
    c.patience = patience;
    c.waitTime = waitTime;
    c.look = std::move(look);
    c.isMale = c.look.front() == 'm';
    return c;
}

// Level `level` of `restaurant` ("HummusRestLevel", "MashawiRestLevel") with these customers.
inline levels::LevelDesign levelDesign(std::string restaurant, int level, std::vector<levels::CustomerDesign> customers,
                                       float clockSeconds = 600.0f, float moneyGoal = 100.0f) {
    levels::LevelDesign d;
    d.restaurant = std::move(restaurant);
    d.level = level;
    d.clockSeconds = clockSeconds;
    d.moneyGoal = moneyGoal;
    d.customers = std::move(customers);
    return d;
}

}  // namespace fktest
