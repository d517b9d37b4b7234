#pragma once
// Every sprite resource path and sound clip the level scenes use, in one place, so the scenes and
// the art stay easy to reconcile (docs/assets.md lists the pictures the art build makes).
#include <array>
#include <string>
#include <string_view>

namespace art {

// Customer looks: the happy picture is the look's own name, the okay one the name followed by
// "1", the sad one followed by "2" (the customer loads them itself).
inline constexpr std::array<std::string_view, 19> kCustomerLooks{
    "m1H", "m2H", "m3H", "m4H", "m5H", "m6H", "m7H", "m8H", "m10H", "m11H", "m12H",
    "w1H", "w2H", "w3H", "w4H", "w5H", "w6H", "w7H", "w8H"};

// A speech bubble showing product number n.
inline std::string bubble(int n) { return "Hummus/Bubble" + std::to_string(n); }

inline constexpr std::string_view kHummusBackground = "Hummus/Background";
inline constexpr std::string_view kHummusCounter = "Hummus/Counter";
inline constexpr std::string_view kCashPile = "Common/CashPile";
inline constexpr std::string_view kClockFace = "GUI/ClockBack";
inline constexpr std::string_view kClockGauge = "GUI/ClockFill";
inline constexpr std::string_view kPatienceBack = "GUI/PatienceBack";
inline constexpr std::string_view kPatienceFill = "GUI/PatienceFill";
inline constexpr std::string_view kResultsPanel = "GUI/finishScreenBG";
inline constexpr std::string_view kLevelUpPanel = "GUI/LvlUp";

// Sound clips.
inline constexpr std::string_view kRingSound = "Bell";
inline constexpr std::string_view kHappyMale = "HappyMale";
inline constexpr std::string_view kSadMale = "SadMale";
inline constexpr std::string_view kHappyFemale = "HappyFemale";
inline constexpr std::string_view kSadFemale = "SadFemale";

}  // namespace art
