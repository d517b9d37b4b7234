#pragma once
// Names the cases of a test typed over the restaurants by each restaurant's own `kName`
// ("Hummus", "Grill"), so that a failure says which restaurant it came from.
#include <string>

namespace fktest {

struct RestaurantNames {
    template <class Restaurant>
    static std::string GetName(int) {
        return Restaurant::kName;
    }
};

}  // namespace fktest
