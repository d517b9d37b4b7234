#pragma once
// A registry of the game's class-wide values ("CusomerManager.servedCustomers"), so that the
// console's `state Class.field` can read them. Game code registers each value once at start-up.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using ClassValuePtr = std::variant<int*, float*, bool*, std::string*>;

void registerClassValue(std::string name, ClassValuePtr value);
// The value formatted as the console prints it; false when no such value is registered.
bool readClassValue(std::string_view name, std::string& out);
// Every registered name, sorted.
std::vector<std::string> classValueNames();

}  // namespace engine
