/*
 * Turns a restaurant's JSON layout into a RestaurantLayout, checking it on the way.
 * parseRestaurantLayout hands the parsed root to read, which passes the larger sections to readers
 * of their own together with their path in the file. A reader throws a FieldError with that path
 * at the first bad field it meets, which ends the reading. A `where` argument is a path prefix
 * ending in a dot, such as "hud.", to which field names are appended.
 */
#include "scenes/RestaurantLayout.h"

#include "scenes/JsonFields.h"

namespace layouts {
namespace {

using jsonfields::FieldError;
using jsonfields::json;
using jsonfields::rejectUnknown;
using jsonfields::required;
using jsonfields::text;
using jsonfields::vec2;

// Bounds draw orders on both sides of zero, so a layout can also place things below order 0.
constexpr int kMaxOrder = 1000;

int drawOrder(const json& v, const std::string& field) {
    return jsonfields::integer(v, field, -kMaxOrder, kMaxOrder);
}

// Returns a reference into `object`, which must outlive it. A missing field is reported by
// required, a field of another type here; an empty list passes.
const json& list(const json& object, const std::string& where, const char* name) {
    const json& v = required(object, where, name);
    if (!v.is_array()) throw FieldError{where + name, "must be a list"};
    return v;
}

// Cuts the prefix's closing dot for the message, so "stations[2]." is reported as "stations[2]".
void requireObject(const json& v, const std::string& where) {
    if (!v.is_object()) throw FieldError{where.substr(0, where.size() - 1), "must be an object"};
}

// The path prefix for the fields of one list element, counted from 0: where "stations[2].", name
// "places" and i 0 give "stations[2].places[0].".
std::string item(const std::string& where, const char* name, size_t i) {
    return where + name + "[" + std::to_string(i) + "].";
}

// The values fill Scenery by position, so their order here must follow the order of its members.
Scenery scenery(const json& v, const std::string& where) {
    requireObject(v, where);
    rejectUnknown(v, where, {"name", "picture", "at", "size", "order"});
    return {text(required(v, where, "name"), where + "name"),
            text(required(v, where, "picture"), where + "picture"),
            vec2(required(v, where, "at"), where + "at"), vec2(required(v, where, "size"), where + "size"),
            drawOrder(required(v, where, "order"), where + "order")};
}

DecorLayout decor(const json& v, const std::string& where) {
    requireObject(v, where);
    rejectUnknown(v, where, {"name", "upgrade", "picture", "at", "size", "order", "from"});
    DecorLayout d;
    d.name = text(required(v, where, "name"), where + "name");
    d.upgrade = text(required(v, where, "upgrade"), where + "upgrade");
    d.picture = text(required(v, where, "picture"), where + "picture");
    d.at = vec2(required(v, where, "at"), where + "at");
    d.size = vec2(required(v, where, "size"), where + "size");
    d.order = drawOrder(required(v, where, "order"), where + "order");
    // Optional: without it DecorLayout's own default stays.
    if (v.contains("from")) d.from = jsonfields::integer(v["from"], where + "from", 0, 3);
    return d;
}

// Only the name and position are required; the other fields keep PlaceLayout's defaults when
// absent.
PlaceLayout place(const json& v, const std::string& where) {
    requireObject(v, where);
    rejectUnknown(v, where, {"name", "at", "locked", "unlock", "mat"});
    PlaceLayout p;
    p.name = text(required(v, where, "name"), where + "name");
    p.at = vec2(required(v, where, "at"), where + "at");
    if (v.contains("locked")) p.locked = jsonfields::flag(v["locked"], where + "locked");
    if (v.contains("mat")) p.mat = jsonfields::flag(v["mat"], where + "mat");
    // Once an unlock object is present it needs both its key and its from. `at` is an error prefix
    // here, such as "stations[1].places[0].unlock.", not a position.
    if (v.contains("unlock")) {
        const json& u = v["unlock"];
        const std::string at = where + "unlock.";
        requireObject(u, at);
        rejectUnknown(u, at, {"key", "from"});
        p.unlockKey = text(required(u, at, "key"), at + "key");
        p.unlockFrom = jsonfields::integer(required(u, at, "from"), at + "from", 0, 1 << 30);
    }
    return p;
}

// Stores a value under the type it has in the JSON, for fields that StationLayout has no member
// for. An object or a null matches no case and ends in the error below.
Extra extra(const json& v, const std::string& field) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return jsonfields::coordinate(v, field);
    if (v.is_string()) return v.get<std::string>();
    // The first element decides how the whole list is read: after a text all elements are read as
    // texts, otherwise as numbers. The emptiness test must precede front(), and it sends [] on to
    // become an empty list of numbers.
    if (v.is_array() && !v.empty() && v.front().is_string()) {
        std::vector<std::string> texts;
        for (size_t i = 0; i < v.size(); ++i) texts.push_back(text(v[i], field + "[" + std::to_string(i) + "]"));
        return texts;
    }
    if (v.is_array()) {
        std::vector<float> numbers;
        for (size_t i = 0; i < v.size(); ++i)
            numbers.push_back(jsonfields::coordinate(v[i], field + "[" + std::to_string(i) + "]"));
        return numbers;
    }
    throw FieldError{field, "must be a number, true or false, a text, or a list of them"};
}

// Reads a station or, with withKind false, one of its parts, which may hold parts of their own
// through the recursion. Only the name, and the kind of a station, are required. A key not matched
// below is kept in extras instead of being rejected.
StationLayout station(const json& v, const std::string& where, bool withKind) {
    requireObject(v, where);
    StationLayout s;
    if (withKind) s.kind = text(required(v, where, "kind"), where + "kind");
    s.name = text(required(v, where, "name"), where + "name");
    // Joins path and name for messages: "stations[2]." with the name "Fryer" becomes "stations[2]
    // (Fryer)".
    s.where = where.substr(0, where.size() - 1) + " (" + s.name + ")";
    for (const auto& [key, value] : v.items()) {
        const std::string field = where + key;
        // Already read above for a station. In a part the key is not skipped and lands in extras.
        if (key == "kind" && withKind) continue;
        if (key == "name") continue;
        if (key == "at") s.at = vec2(value, field);
        else if (key == "size") s.size = vec2(value, field);
        else if (key == "collider") {
            // A boolean waits until after the loop, because true needs the size, which may not
            // have been read yet; false leaves the collider at its default.
            if (!value.is_boolean()) s.collider = vec2(value, field);
        }
        else if (key == "order") s.order = drawOrder(value, field);
        else if (key == "picture") s.picture = text(value, field);
        else if (key == "tag") s.tag = text(value, field);
        else if (key == "places") {
            // The call to list in the condition checks that the value is an array before value[i]
            // is read.
            for (size_t i = 0; i < list(v, where, "places").size(); ++i)
                s.places.push_back(place(value[i], item(where, "places", i)));
        } else if (key == "parts") {
            for (size_t i = 0; i < list(v, where, "parts").size(); ++i)
                s.parts.push_back(station(value[i], item(where, "parts", i), false));
        } else {
            s.extras.emplace(key, extra(value, field));
        }
    }
    // A collider of `true` takes the size, wherever the size stands in the object.
    if (auto c = v.find("collider"); c != v.end() && c->is_boolean() && c->get<bool>()) s.collider = s.size;
    return s;
}

// Each field is optional and overwrites just its own default in `out`. The money goal and the
// level are not accepted here, so they keep the values they had.
void hud(const json& v, scenes::LevelHudConfig& out) {
    const std::string where = "hud.";
    requireObject(v, where);
    scenes::HudAnchors& a = out.anchors;
    // Ties each JSON name to the member it fills; the loop below finds the target through this
    // table, so a further anchor needs only a row.
    const std::pair<const char*, engine::Vec2*> anchors[] = {
        {"goalBar", &a.goalBar}, {"customers", &a.customers}, {"experience", &a.experience},
        {"goalBanner", &a.goalBanner}, {"pauseButton", &a.pauseButton}};
    for (const auto& [key, value] : v.items()) {
        if (key == "coins") out.coinsName = text(value, where + key);
        else if (key == "customersOf") out.restaurant = text(value, where + key);
        else {
            engine::Vec2* anchor = nullptr;
            for (const auto& [name, field] : anchors)
                if (key == name) anchor = field;
            // No row matched, so there is nothing to write to; this test must come before the
            // pointer is used.
            if (!anchor) throw FieldError{where + key, "unknown field"};
            *anchor = vec2(value, where + key);
        }
    }
}

CustomerLook customer(const json& v) {
    const std::string w = "customer.";
    requireObject(v, w);
    rejectUnknown(v, w, {"size", "bubbles", "bubbleSize", "bubblePicture", "patienceBar",
                         "patienceBarSize", "patienceFill", "patienceBack"});
    CustomerLook c;
    c.size = vec2(required(v, w, "size"), w + "size");
    const json& bubbles = list(v, w, "bubbles");
    // c.bubbles has a fixed length, so the list must match it before the loop indexes both with
    // the same i.
    if (bubbles.size() != c.bubbles.size()) throw FieldError{w + "bubbles", "must list 3 offsets"};
    for (size_t i = 0; i < c.bubbles.size(); ++i)
        c.bubbles[i] = vec2(bubbles[i], w + "bubbles[" + std::to_string(i) + "]");
    c.bubbleSize = vec2(required(v, w, "bubbleSize"), w + "bubbleSize");
    c.bubblePicture = text(required(v, w, "bubblePicture"), w + "bubblePicture");
    c.patienceBar = vec2(required(v, w, "patienceBar"), w + "patienceBar");
    c.patienceBarSize = vec2(required(v, w, "patienceBarSize"), w + "patienceBarSize");
    c.patienceFill = text(required(v, w, "patienceFill"), w + "patienceFill");
    c.patienceBack = text(required(v, w, "patienceBack"), w + "patienceBack");
    return c;
}

// As with Scenery, the values go in by position: picture, mat, size, order, mat order.
PlaceLook placeLook(const json& v) {
    const std::string w = "place.";
    requireObject(v, w);
    rejectUnknown(v, w, {"picture", "mat", "size", "order", "matOrder"});
    return {text(required(v, w, "picture"), w + "picture"), text(required(v, w, "mat"), w + "mat"),
            vec2(required(v, w, "size"), w + "size"), drawOrder(required(v, w, "order"), w + "order"),
            drawOrder(required(v, w, "matOrder"), w + "matOrder")};
}

// Fills `out` section by section, so a throw leaves it partly filled; it is meant to be given a
// layout that can be thrown away. Of the top-level fields only decor and defaults may be absent.
void read(const json& root, RestaurantLayout& out) {
    requireObject(root, "(top).");
    rejectUnknown(root, "", {"restaurant", "scenery", "decor", "seats", "sounds", "cashPile", "clock", "hud",
                             "customer", "place", "defaults", "stations"});
    out.restaurant = text(required(root, "", "restaurant"), "restaurant");
    // The condition's call to list runs before each root["scenery"][i]. That order matters,
    // because [] with a missing key on a const json is undefined.
    for (size_t i = 0; i < list(root, "", "scenery").size(); ++i)
        out.scenery.push_back(scenery(root["scenery"][i], item("", "scenery", i)));
    if (root.contains("decor"))
        for (size_t i = 0; i < list(root, "", "decor").size(); ++i)
            out.decor.push_back(decor(root["decor"][i], item("", "decor", i)));

    const json& seats = list(root, "", "seats");
    // The seats have a fixed number of places too, so a shorter or longer list is refused before
    // anything is written.
    if (seats.size() != out.seats.size()) throw FieldError{"seats", "must list the x of 4 seats"};
    for (size_t i = 0; i < seats.size(); ++i)
        out.seats[i] = jsonfields::coordinate(seats[i], "seats[" + std::to_string(i) + "]");

    const json& sounds = list(root, "", "sounds");
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string field = "sounds[" + std::to_string(i) + "]";
        // The length test guards the reads of [0] and [1] below.
        if (!sounds[i].is_array() || sounds[i].size() != 2) throw FieldError{field, "must be [name, clip]"};
        out.sounds.emplace_back(text(sounds[i][0], field + "[0]"), text(sounds[i][1], field + "[1]"));
    }

    const json& pile = required(root, "", "cashPile");
    requireObject(pile, "cashPile.");
    rejectUnknown(pile, "cashPile.", {"name", "picture", "size", "order"});
    out.cashPile = {text(required(pile, "cashPile.", "name"), "cashPile.name"),
                    text(required(pile, "cashPile.", "picture"), "cashPile.picture"),
                    vec2(required(pile, "cashPile.", "size"), "cashPile.size"),
                    drawOrder(required(pile, "cashPile.", "order"), "cashPile.order")};

    const json& clock = required(root, "", "clock");
    requireObject(clock, "clock.");
    rejectUnknown(clock, "clock.", {"name", "at", "size", "face", "gauge"});
    out.clock = {text(required(clock, "clock.", "name"), "clock.name"),
                 vec2(required(clock, "clock.", "at"), "clock.at"),
                 vec2(required(clock, "clock.", "size"), "clock.size"),
                 text(required(clock, "clock.", "face"), "clock.face"),
                 text(required(clock, "clock.", "gauge"), "clock.gauge")};

    hud(required(root, "", "hud"), out.hud);
    out.customer = customer(required(root, "", "customer"));
    out.place = placeLook(required(root, "", "place"));

    // Defaults by kind: a station's own fields win.
    const json defaults = root.value("defaults", json::object());
    // An absent "defaults" has become an empty object above, so the lookups below simply find
    // nothing.
    if (!defaults.is_object()) throw FieldError{"defaults", "must be an object"};
    const json& stations = list(root, "", "stations");
    for (size_t i = 0; i < stations.size(); ++i) {
        const std::string where = item("", "stations", i);
        requireObject(stations[i], where);
        json merged = stations[i];
        // A missing kind, or one that is not a text, skips the defaults; station then reads the
        // kind from the unmerged object.
        if (auto kind = stations[i].find("kind"); kind != stations[i].end() && kind->is_string()) {
            if (auto d = defaults.find(kind->get<std::string>()); d != defaults.end()) {
                merged = *d;
                // Lays the station over a copy of its kind's defaults. With defaults of size [2,
                // 2] and order 5, a station giving order 7 ends up with size [2, 2] and order 7.
                // Objects merge key by key, lists such as "places" are replaced whole, and a null
                // in the station removes the default field.
                merged.merge_patch(stations[i]);
            }
        }
        // The merged object goes through the same checks as a plain one, so a bad default is
        // reported under the path of a station that uses it.
        out.stations.push_back(station(merged, where, true));
    }
}

}  // namespace

// Reads into a local and moves it to `out` only on success, so a failed parse leaves the caller's
// layout as it was.
bool parseRestaurantLayout(std::string_view text, std::string_view fileName, RestaurantLayout& out,
                           std::string& error) {
    RestaurantLayout layout;
    if (!jsonfields::parseWith(text, fileName, error, [&](const json& root) { read(root, layout); }))
        return false;
    out = std::move(layout);
    return true;
}

// Parsing is skipped when the file cannot be read. The path also serves as the file name given to
// the parser.
bool loadRestaurantLayout(const std::string& path, RestaurantLayout& out, std::string& error) {
    std::string content;
    return jsonfields::readFile(path, content, error) && parseRestaurantLayout(content, path, out, error);
}

// Takes the folder's name alone: "hummus" gives "levels/layouts/hummus.json".
std::string layoutFile(std::string_view restaurantFolder) {
    return "levels/layouts/" + std::string(restaurantFolder) + ".json";
}

}  // namespace layouts
