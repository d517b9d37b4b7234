#pragma once
// The menu of the hummus and falafel restaurant: its 13 price components with their upgrade keys
// and base prices, and its 26 products (0 to 25), each the sum of some components.
#include <array>
#include <cstdint>

#include "core/ProgressKeys.h"

namespace menu {

enum ComponentId {
    RegularBread, Falafel, Hummus, Tea, HamamBread, Fool, RegularSalad, TahiniSalad, HotSauce,
    Container, ChickPeas, Mint, Sour, kComponentCount
};

struct PricedComponent {
    keys::PriceUpgrade upgrade;
    int basePrice;
};

// In the order of the price list.
inline constexpr std::array<PricedComponent, kComponentCount> kComponents{{
    {keys::RegPrice, 5},      {keys::FalafelPrice, 10},  {keys::HummusPrice, 10},
    {keys::TeaPrice, 6},      {keys::HamamPrice, 5},     {keys::FoolPrice, 10},
    {keys::SaladRegPrice, 2}, {keys::SaladTahPrice, 2},  {keys::HotSauce, 2},
    {keys::ContPrice, 6},     {keys::ChickPeaPrice, 2},  {keys::MintPrice, 2},
    {keys::SourPrice, 2},
}};

inline constexpr int kProductCount = 26;
inline constexpr int kTea = 25;

// Each product's components, one bit per ComponentId.
using Recipe = uint16_t;
constexpr Recipe bit(ComponentId c) { return static_cast<Recipe>(1u << c); }
inline constexpr std::array<Recipe, kProductCount> kRecipes{{
    bit(RegularBread),                                                          // 0
    bit(RegularBread) | bit(Hummus),                                            // 1
    bit(RegularBread) | bit(Falafel),                                           // 2
    bit(RegularBread) | bit(Fool),                                              // 3
    bit(RegularBread) | bit(Falafel) | bit(Hummus),                             // 4
    bit(RegularBread) | bit(Falafel) | bit(Hummus) | bit(RegularSalad),         // 5
    bit(RegularBread) | bit(Falafel) | bit(Hummus) | bit(RegularSalad) | bit(HotSauce),  // 6
    bit(RegularBread) | bit(Falafel) | bit(Hummus) | bit(TahiniSalad),          // 7
    bit(RegularBread) | bit(Falafel) | bit(Hummus) | bit(TahiniSalad) | bit(HotSauce),   // 8
    bit(Container),                                                             // 9
    bit(Container) | bit(Fool),                                                 // 10
    bit(Container) | bit(Fool) | bit(Sour),                                     // 11
    bit(Container) | bit(Hummus),                                               // 12
    bit(Container) | bit(Hummus) | bit(ChickPeas),                              // 13
    bit(Container) | bit(Hummus) | bit(Mint),                                   // 14
    bit(Container) | bit(Hummus) | bit(ChickPeas) | bit(Mint),                  // 15
    bit(HamamBread),                                                            // 16
    bit(HamamBread) | bit(Hummus),                                              // 17
    bit(HamamBread) | bit(Falafel),                                             // 18
    bit(HamamBread) | bit(Fool),                                                // 19
    bit(HamamBread) | bit(Falafel) | bit(Hummus),                               // 20
    bit(HamamBread) | bit(Falafel) | bit(Hummus) | bit(RegularSalad),           // 21
    bit(HamamBread) | bit(Falafel) | bit(Hummus) | bit(RegularSalad) | bit(HotSauce),    // 22
    bit(HamamBread) | bit(Falafel) | bit(Hummus) | bit(TahiniSalad),            // 23
    bit(HamamBread) | bit(Falafel) | bit(Hummus) | bit(TahiniSalad) | bit(HotSauce),     // 24
    bit(Tea),                                                                   // 25
}};

using ComponentPrices = std::array<int, kComponentCount>;

// The current price of every component: the upgraded price once its level key reads 1 or more
// (0 if that price was never written), else the base price.
ComponentPrices currentPrices(const engine::PrefStore& store);
// The sum of the product's components; 0 for a number outside 0 to 25.
int productPrice(int order, const ComponentPrices& prices);
// The same with base prices only (level design: goals are set against a new player's menu).
int basePrice(int order);

}  // namespace menu
