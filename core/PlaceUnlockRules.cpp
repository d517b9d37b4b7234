#include "core/PlaceUnlockRules.h"

#include <array>

#include "hummus/KitchenUnlocks.h"

namespace core {
namespace {

struct Rule {
    std::string_view placeClass;
    std::string_view objectName;
    std::string_view key;  // an int key of the saved progress
    int atLeast;
};

// The second and third places come with the upgrades; the first hamam place with the level that
// opens hamam bread.
constexpr std::array kRules{
    Rule{"placeAvailability", "Hamam1Place", "HummusRestLevelLastUnlocked", kitchen::kHamamBreadFrom},
    Rule{"placeAvailability2", "Pita2Place", "RegSlots", 2},
    Rule{"placeAvailability2", "Hamam2Place", "HamamSlots", 2},
    Rule{"placeAvailability2", "Cont2Place", "ContPortions", 2},
    Rule{"placeAvailability2", "Falafel2Place", "FalafelPlace", 2},
    Rule{"placeAvailability3", "Pita3Place", "RegSlots", 3},
    Rule{"placeAvailability3", "Hamam3Place", "HamamSlots", 3},
    Rule{"placeAvailability3", "Cont3Place", "ContPortions", 3},
    Rule{"placeAvailability3", "Falafel3Place", "FalafelPlace", 3},
};

}  // namespace

bool placeUnlockedByProgress(std::string_view placeClass, std::string_view objectName,
                                            const engine::PrefStore& prefs) {
    for (const Rule& r : kRules)
        if (r.placeClass == placeClass && r.objectName == objectName)
            return prefs.getInt(r.key) >= r.atLeast;
    return false;
}

}  // namespace core
