/*
 * Decides from the saved progress whether a kitchen place is open. The class and object name pick
 * a row of a fixed table, and the row's function reads one saved number to compare with the row's
 * threshold. Nothing is cached, so each call sees the store as it is then.
 */
#include "core/PlaceUnlockRules.h"

#include <array>

#include "core/ProgressKeys.h"
#include "hummus/KitchenUnlocks.h"

namespace core {
namespace {

using Progress = int (*)(const engine::PrefStore&);

struct Rule {
    std::string_view placeClass;
    std::string_view objectName;
    Progress progress;
    int atLeast;
};

// The key is a template argument so that each instantiation is a plain function whose address fits
// Progress.
template <const keys::IntKey& K>
int upgrade(const engine::PrefStore& prefs) {
    return keys::read(prefs, K);
}
int levelReached(const engine::PrefStore& prefs) {
    // The composed key owns the text its Key only views, so it must live until read() returns; as
    // a temporary in this expression it does.
    return keys::read(prefs, keys::lastUnlocked(keys::HummusRestaurant));
}

// The second and third places come with the upgrades; the first hamam place with the level that
// opens hamam bread.
constexpr std::array kRules{
    Rule{"placeAvailability", "Hamam1Place", levelReached, kitchen::kHamamBreadFrom},
    Rule{"placeAvailability2", "Pita2Place", upgrade<keys::RegSlots>, 2},
    Rule{"placeAvailability2", "Hamam2Place", upgrade<keys::HamamSlots>, 2},
    Rule{"placeAvailability2", "Cont2Place", upgrade<keys::ContPortions>, 2},
    Rule{"placeAvailability2", "Falafel2Place", upgrade<keys::FalafelPlace>, 2},
    Rule{"placeAvailability3", "Pita3Place", upgrade<keys::RegSlots>, 3},
    Rule{"placeAvailability3", "Hamam3Place", upgrade<keys::HamamSlots>, 3},
    Rule{"placeAvailability3", "Cont3Place", upgrade<keys::ContPortions>, 3},
    Rule{"placeAvailability3", "Falafel3Place", upgrade<keys::FalafelPlace>, 3},
};

}  // namespace

bool placeUnlockedByProgress(std::string_view placeClass, std::string_view objectName,
                                            const engine::PrefStore& prefs) {
    // Both names must match. With HamamSlots saved as 2, Hamam2Place opens (2 >= 2) and
    // Hamam3Place stays shut (2 < 3).
    for (const Rule& r : kRules)
        if (r.placeClass == placeClass && r.objectName == objectName)
            return r.progress(prefs) >= r.atLeast;
    return false;
}

}  // namespace core
