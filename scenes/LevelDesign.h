#pragma once
// Level designs: one JSON file per level (docs/levels.md describes the format). A design names
// its restaurant and level, the clock's base seconds, the money goal, the tutorial, and the
// customers in order of arrival with their order, wait time, patience, look and gender.
//
// Parsing never throws: a malformed file or a value out of range gives false and an error that
// names the file and the field ("level07.json: customers[2].order[1]: ...").
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/DiningRoom.h"

namespace levels {

inline constexpr int kMaxLevel = 40;
inline constexpr int kMaxOrder = 3;

struct CustomerDesign {
    // Bubble 1 to 3; an empty bubble holds its done mark (-2 in bubble 2, -3 in bubble 3).
    std::array<int, kMaxOrder> order{-1, -2, -3};
    float waitTime = 0.0f;
    float patience = dining::kDefaultPatience;
    std::string look;
    bool isMale = true;
};

struct LevelDesign {
    std::string restaurant;  // "HummusRestLevel" or "MashawiRestLevel"
    int level = 0;
    float clockSeconds = 0.0f;
    float moneyGoal = 0.0f;
    std::string tutorial;  // empty: none
    std::vector<CustomerDesign> customers;
};

bool parseLevelDesign(std::string_view text, std::string_view fileName, LevelDesign& out,
                      std::string& error);
bool loadLevelDesign(const std::string& path, LevelDesign& out, std::string& error);

// The assets-relative file of a built-in design: "levels/hummus/level07.json".
std::string builtInDesignFile(std::string_view restaurant, int level);

}  // namespace levels
