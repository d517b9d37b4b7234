/*
 * Turns the JSON text of one level into a LevelDesign, checking each value as it is read.
 * parseLevelDesign hands the parsed root to design(), which reads the level's own fields and then
 * calls customer() for each list entry. A bad value throws a FieldError carrying the field's path,
 * which abandons the whole design. The restaurant and level must be read before the customers,
 * because they decide which products an order may name.
 */
#include "scenes/LevelDesign.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgressKeys.h"
#include "grill/GrillOffers.h"
#include "grill/GrillProducts.h"
#include "hummus/KitchenUnlocks.h"
#include "hummus/MenuPrices.h"
#include "scenes/Art.h"
#include "scenes/JsonFields.h"

namespace levels {
namespace {

using jsonfields::FieldError;
using jsonfields::integer;
using jsonfields::json;
using jsonfields::number;
using jsonfields::rejectUnknown;
using jsonfields::required;
using jsonfields::text;

constexpr float kMaxSeconds = 3600.0f;
constexpr size_t kMaxCustomers = 200;

// `from` is the first level that offers the product, and that level itself passes: with from = 5,
// level 5 is accepted and level 4 is refused.
void offeredBy(int product, int from, int level, const std::string& field) {
    if (from > level)
        throw FieldError{field, "product " + std::to_string(product) + " is not offered before level " +
                                    std::to_string(from)};
}

int hummusProduct(const json& v, const std::string& field, int level) {
    const int product = integer(v, field, 0, menu::kProductCount - 1);
    offeredBy(product, kitchen::firstLevelOffering(product), level, field);
    return product;
}

// A grill order is a plate code of the grill's menu or the cola (an empty plate is no dish).
int grillProduct(const json& v, const std::string& field, int level) {
    const int product = integer(v, field, 1, grill::kHighestProduct);
    // The range check alone is not enough, since a number inside it may still be missing from the
    // grill's menu.
    if (!grill::isGrillProduct(product))
        throw FieldError{field, std::to_string(product) + " is no grill product (a plate code or 10, cola)"};
    offeredBy(product, grill::firstLevelOffering(product), level, field);
    return product;
}

// `where` is the path prefix with its closing dot, such as "customers[2].", so field names are
// appended directly. `level` needs its restaurant and level number set already; its customers may
// still be incomplete.
CustomerDesign customer(const json& c, const std::string& where, const LevelDesign& level) {
    if (!c.is_object()) throw FieldError{where.substr(0, where.size() - 1), "must be an object"};
    rejectUnknown(c, where, {"order", "waitTime", "patience", "look", "gender"});
    CustomerDesign out;
    const json& order = required(c, where, "order");
    // The upper bound also protects the writes to out.order below, a fixed array of kMaxOrder
    // entries.
    if (!order.is_array() || order.empty() || order.size() > kMaxOrder)
        throw FieldError{where + "order", "must list 1 to 3 product numbers"};
    // Bubbles past the end of the list keep their done marks: an order of [4, 7] leaves {4, 7,
    // -3}.
    for (size_t k = 0; k < order.size(); ++k) {
        const std::string field = where + "order[" + std::to_string(k) + "]";
        out.order[k] = level.restaurant == keys::MashawiRestaurant ? grillProduct(order[k], field, level.level)
                                                                    : hummusProduct(order[k], field, level.level);
    }
    if (c.contains("waitTime")) out.waitTime = number(c["waitTime"], where + "waitTime", kMaxSeconds, true);
    if (c.contains("patience")) out.patience = number(c["patience"], where + "patience", kMaxSeconds, false);
    out.look = text(required(c, where, "look"), where + "look");
    if (std::find(art::kCustomerLooks.begin(), art::kCustomerLooks.end(), out.look) ==
        art::kCustomerLooks.end())
        throw FieldError{where + "look", "\"" + out.look + "\" is no customer look"};
    // The look's first letter sets the default, 'w' giving a female customer; an explicit gender
    // below overrides it.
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
    // `out` is passed while still being filled, as customer() reads only its restaurant and level.
    for (size_t i = 0; i < list.size(); ++i)
        out.customers.push_back(customer(list[i], "customers[" + std::to_string(i) + "].", out));
    return out;
}

}  // namespace

// `out` is assigned only once design() has returned, so a rejected field leaves the caller's
// previous design unchanged.
bool parseLevelDesign(std::string_view text, std::string_view fileName, LevelDesign& out,
                      std::string& error) {
    return jsonfields::parseWith(text, fileName, error, [&](const json& root) { out = design(root); });
}

bool loadLevelDesign(const std::string& path, LevelDesign& out, std::string& error) {
    std::string content;
    // A failed read skips the parse, so the error from readFile is the one reported.
    return jsonfields::readFile(path, content, error) && parseLevelDesign(content, path, out, error);
}

std::string builtInDesignFile(std::string_view restaurant, int level) {
    // Room for any int: "level", at most 11 characters of number, ".json" and the terminator take
    // 22 bytes.
    char file[32];
    std::snprintf(file, sizeof file, "level%02d.json", level);
    // Any restaurant other than the Mashawi key falls to the hummus folder.
    const std::string folder = restaurant == keys::MashawiRestaurant ? "grill" : "hummus";
    return "levels/" + folder + "/" + file;
}

}  // namespace levels
