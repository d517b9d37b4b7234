#pragma once
// Every picture and sound the hummus kitchen uses, in one place (sprite resource paths and
// sound clips of the built assets tree).
#include <array>
#include <string_view>

namespace scenes::kitchen_art {

inline constexpr std::string_view kPlaceLocked = "Hummus/PlaceLocked";
inline constexpr std::string_view kPlaceMat = "Hummus/PlaceMat";

inline constexpr std::string_view kBreadPile = "Hummus/BreadPile";
inline constexpr std::string_view kHamamPile = "Hummus/HamamPile";
inline constexpr std::string_view kContainerPile = "Hummus/ContainerPile";
inline constexpr std::string_view kLockedSuffix = "Locked";

// The product pictures: "Hummus/Product" followed by the product number.
inline constexpr std::string_view kProductPrefix = "Hummus/Product";
inline constexpr std::string_view kCupEmpty = "Hummus/CupEmpty";
inline constexpr std::string_view kSteam = "Particles/Steam";
inline constexpr std::string_view kFalafelPortion = "Hummus/FalafelPortion";

// Bowls: "Hummus/Bowl" + stem, with "Spoon" / "Locked" after it; spoons "Hummus/Spoon" + stem.
inline constexpr std::string_view kBowlPrefix = "Hummus/Bowl";
inline constexpr std::string_view kSpoonPrefix = "Hummus/Spoon";

inline constexpr std::string_view kFryerEmpty = "Hummus/FryerEmpty";
inline constexpr std::string_view kFryerCooking = "Hummus/FryerCooking";
inline constexpr std::array<std::string_view, 3> kTeaStove{"Hummus/TeaStove1", "Hummus/TeaStove2",
                                                           "Hummus/TeaStove3"};
inline constexpr std::string_view kTeaPot = "Hummus/TeaPot";
inline constexpr std::string_view kTeaPotPouring = "Hummus/TeaPotPouring";
inline constexpr std::string_view kTrash = "Hummus/Trash";

inline constexpr std::string_view kBreadTakeSound = "BreadTake";
inline constexpr std::string_view kSpoonPickSound = "SpoonPick";
inline constexpr std::string_view kSpoonDropSound = "SpoonDrop";
inline constexpr std::string_view kFryingSound = "Frying";
inline constexpr std::string_view kCupDownSound = "CupDown";
inline constexpr std::string_view kPouringSound = "Pouring";

}  // namespace scenes::kitchen_art
