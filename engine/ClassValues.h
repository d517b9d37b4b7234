#pragma once
// A registry of the game's class-wide values ("CusomerManager.servedCustomers"), so that the
// console's `state Class.field` can read them. A class declares its values beside itself in a
// ClassValues table, which registers them when the program starts.
#include <initializer_list>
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

// One class's values, named "Class.field", declared once beside the class:
//
//     inline const engine::ClassValues kCusomerManagerValues =
//         engine::ClassValues(CusomerManager::kTypeName, {{"servedCustomers", &CusomerManager::servedCustomers}})
//             .numbered("PassID", "", {&PassID1, &PassID2, &PassID3});  // PassID1 to PassID3
class ClassValues {
public:
    struct Value {
        std::string_view field;
        ClassValuePtr value;
    };
    ClassValues(std::string_view className, std::initializer_list<Value> values);
    // `before` + 1 + `after`, `before` + 2 + `after`, ... in order.
    ClassValues& numbered(std::string_view before, std::string_view after, std::initializer_list<ClassValuePtr> values);

private:
    void add(std::string_view field, ClassValuePtr value);
    std::string_view className_;
};

}  // namespace engine
