#include "scenes/LevelDesign.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/ProgressKeys.h"
#include "hummus/KitchenUnlocks.h"
#include "hummus/MenuPrices.h"
#include "scenes/Art.h"

namespace levels {
namespace {

using nlohmann::json;

constexpr float kMaxSeconds = 3600.0f;
constexpr size_t kMaxCustomers = 200;

// A bad field: where it is and what is wrong. Thrown inside this file only.
struct FieldError {
    std::string field;
    std::string what;
};

void rejectUnknown(const json& object, const std::string& where,
                   std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw FieldError{where + key, "unknown field"};
}

const json& required(const json& object, const std::string& where, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) throw FieldError{where + name, "missing"};
    return *it;
}

int integer(const json& v, const std::string& field, int lo, int hi) {
    if (!v.is_number_integer()) throw FieldError{field, "must be a whole number"};
    const long long n = v.get<long long>();
    if (n < lo || n > hi)
        throw FieldError{field, std::to_string(n) + " is out of range " + std::to_string(lo) +
                                    " to " + std::to_string(hi)};
    return static_cast<int>(n);
}

// A positive (or, with allowZero, non-negative) number of at most kMaxSeconds.
float number(const json& v, const std::string& field, float hi, bool allowZero) {
    if (!v.is_number()) throw FieldError{field, "must be a number"};
    const double d = v.get<double>();
    if (!(allowZero ? d >= 0 : d > 0) || d > hi) {
        std::ostringstream msg;
        msg << d << " is out of range (" << (allowZero ? "0" : "above 0") << " to " << hi << ")";
        throw FieldError{field, msg.str()};
    }
    return static_cast<float>(d);
}

std::string text(const json& v, const std::string& field) {
    if (!v.is_string()) throw FieldError{field, "must be a text"};
    return v.get<std::string>();
}

CustomerDesign customer(const json& c, const std::string& where, const LevelDesign& level) {
    if (!c.is_object()) throw FieldError{where.substr(0, where.size() - 1), "must be an object"};
    rejectUnknown(c, where, {"order", "waitTime", "patience", "look", "gender"});
    CustomerDesign out;
    const json& order = required(c, where, "order");
    if (!order.is_array() || order.empty() || order.size() > kMaxOrder)
        throw FieldError{where + "order", "must list 1 to 3 product numbers"};
    for (size_t k = 0; k < order.size(); ++k) {
        const std::string field = where + "order[" + std::to_string(k) + "]";
        const int product = integer(order[k], field, 0, menu::kProductCount - 1);
        const int from = kitchen::firstLevelOffering(product);
        if (level.restaurant == keys::HummusRestaurant && from > level.level)
            throw FieldError{field, "product " + std::to_string(product) +
                                        " is not offered before level " + std::to_string(from)};
        out.order[k] = product;
    }
    if (c.contains("waitTime")) out.waitTime = number(c["waitTime"], where + "waitTime", kMaxSeconds, true);
    if (c.contains("patience")) out.patience = number(c["patience"], where + "patience", kMaxSeconds, false);
    out.look = text(required(c, where, "look"), where + "look");
    if (std::find(art::kCustomerLooks.begin(), art::kCustomerLooks.end(), out.look) ==
        art::kCustomerLooks.end())
        throw FieldError{where + "look", "\"" + out.look + "\" is no customer look"};
    out.isMale = out.look.front() != 'w';
    if (c.contains("gender")) {
        const std::string g = text(c["gender"], where + "gender");
        if (g != "male" && g != "female") throw FieldError{where + "gender", "must be \"male\" or \"female\""};
        out.isMale = g == "male";
    }
    return out;
}

LevelDesign design(const json& root) {
    if (!root.is_object()) throw FieldError{"(top)", "must be an object"};
    rejectUnknown(root, "", {"restaurant", "level", "clockSeconds", "moneyGoal", "tutorial", "customers"});
    LevelDesign out;
    out.restaurant = text(required(root, "", "restaurant"), "restaurant");
    if (out.restaurant != keys::HummusRestaurant && out.restaurant != keys::MashawiRestaurant)
        throw FieldError{"restaurant", "must be \"HummusRestLevel\" or \"MashawiRestLevel\""};
    out.level = integer(required(root, "", "level"), "level", 1, kMaxLevel);
    out.clockSeconds = number(required(root, "", "clockSeconds"), "clockSeconds", kMaxSeconds, false);
    out.moneyGoal = number(required(root, "", "moneyGoal"), "moneyGoal", 1e9f, false);
    if (root.contains("tutorial")) out.tutorial = text(root["tutorial"], "tutorial");
    const json& list = required(root, "", "customers");
    if (!list.is_array() || list.empty() || list.size() > kMaxCustomers)
        throw FieldError{"customers", "must list 1 to " + std::to_string(kMaxCustomers) + " customers"};
    for (size_t i = 0; i < list.size(); ++i)
        out.customers.push_back(customer(list[i], "customers[" + std::to_string(i) + "].", out));
    return out;
}

}  // namespace

bool parseLevelDesign(std::string_view text, std::string_view fileName, LevelDesign& out,
                      std::string& error) {
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = std::string(fileName) + ": not valid JSON";
        return false;
    }
    try {
        out = design(root);
        return true;
    } catch (const FieldError& e) {
        error = std::string(fileName) + ": " + e.field + ": " + e.what;
    } catch (const json::exception& e) {
        error = std::string(fileName) + ": " + e.what();
    }
    return false;
}

bool loadLevelDesign(const std::string& path, LevelDesign& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return parseLevelDesign(content.str(), path, out, error);
}

std::string builtInDesignFile(std::string_view restaurant, int level) {
    char file[32];
    std::snprintf(file, sizeof file, "level%02d.json", level);
    const std::string folder = restaurant == keys::MashawiRestaurant ? "grill" : "hummus";
    return "levels/" + folder + "/" + file;
}

}  // namespace levels
