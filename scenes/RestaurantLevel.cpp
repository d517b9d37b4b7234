/*
 * Turns a parsed layout into the objects of a level scene. A LevelBuild passes through the build
 * functions, carrying the seats, HUD and cash pile they fill in and a name-to-object map by which
 * later steps find earlier objects. Shared parts go first, then the restaurant's dining room, then
 * the stations, since later stages use what earlier ones left. Reading a station's extra field
 * also records it, so unasked fields can be reported once the station is built. Bad station data
 * is logged and counted while the build goes on; a layout that fails to load gives an error scene.
 */
#include "scenes/RestaurantLevel.h"

#include "core/DiningDecor.h"
#include "core/DiningRoom.h"
#include "core/GoalStarCue.h"
#include "core/RefusedDrop.h"
#include "core/StationBadge.h"
#include "core/StationStepMark.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "results/CheckMoney.h"
#include "results/ClockCode.h"
#include "results/ClockSeconds.h"
#include "results/LevelMusic.h"
#include "text/Language.h"
#include "text/TapReasons.h"

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using layouts::StationLayout;

namespace scenes {

// Keeps references to the world and the layout, so both must outlive the build. The stations must
// also stay where they are in memory: the record of fields read is keyed by their addresses.
LevelBuild::LevelBuild(World& w, const layouts::RestaurantLayout& l, std::string file)
    : world(w), layout(l), file_(std::move(file)) {}

SceneObject& LevelBuild::sprite(std::string name, Vec2 at, std::string_view picture, Vec2 size,
                                int order, bool isTemplate) {
    SceneObject& o = isTemplate ? world.createTemplate(std::move(name)) : world.createObject(std::move(name));
    o.setPosition(at);
    o.order = order;
    o.addComponent<engine::SpriteRenderer>(std::string(picture), size);
    remember(o);
    return o;
}

// Keyed by the object's own name. A second object of the same name replaces the first, so later
// lookups get the newest one.
void LevelBuild::remember(SceneObject& o) { built_.insert_or_assign(o.name, o.ref()); }

// Call it after the station has its box collider: the tap area copies that collider's offset and
// size, and without one no tap area is made. The badge becomes a direct child of the station,
// which is where buildStepMark looks for it.
SceneObject& LevelBuild::stationBadge(SceneObject& station, int openFrom, std::vector<engine::ObjectRef> dimmed,
                                      std::vector<engine::ObjectRef> hidden) {
    // Sized to be read on a phone (the number at least 12 px tall in a 960 x 540 view) and to
    // leave a gap between the badges of stations side by side.
    constexpr Vec2 kBadge{2.4f, 0.8f};
    const std::string language = text::storedLanguage(world.prefs());
    SceneObject& o = world.createObject(station.name + "Badge", &station);
    o.setLocalPosition({0.0f, -0.25f});
    o.order = station.order + 1;
    o.addComponent<engine::Image>("", kBadge);
    auto* badge = o.addComponent<core::StationBadge>();
    badge->restaurant = layout.restaurant;
    badge->openFrom = openFrom;
    badge->closedPicture = text::localized("GUI/LevelBadge", language);
    badge->newPicture = text::localized("GUI/NewBadge", language);
    badge->dimmed = std::move(dimmed);
    badge->hidden = std::move(hidden);
    // The number sits in the badge's free side: after the word, which reads right to left in Arabic.
    SceneObject& number = world.createObject(station.name + "BadgeNumber", &o);
    // The badge is 2.4 wide, so its edges lie at -1.2 and 1.2: 0.8 puts the number's centre 0.4
    // from the right edge, and -0.84 puts it 0.36 from the left one.
    number.setLocalPosition({language == "English" ? 0.8f : -0.84f, 0.0f});
    number.order = o.order + 1;
    auto* label = number.addComponent<engine::Text>("", 0.62f);
    label->color = {1.0f, 0.96f, 0.86f, 1.0f};
    // A tap on the closed station says from which level it opens.
    if (const auto* collider = station.getComponent<engine::BoxCollider>()) {
        SceneObject& tap = world.createObject(station.name + "ClosedTap", &station);
        tap.setLocalPosition(collider->offset);
        tap.order = station.order;
        auto* refuse = tap.addComponent<engine::Button>(collider->size);
        refuse->interactable = false;
        // The handler captures the world and the level, not this LevelBuild, which is a local of
        // the build functions and is gone by the time a player taps.
        refuse->addRefused([&w = world, openFrom] { text::TapNotice::say(w, text::opensAtLevel(openFrom)); });
        badge->closedTap = tap.ref();
    }
    return o;
}

// A collider needs both sides above zero; {2, 0} gives none, just like {0, 0}.
SceneObject& LevelBuild::sprite(const StationLayout& s, bool isTemplate) {
    SceneObject& o = sprite(s.name, s.at, s.picture, s.size, s.order, isTemplate);
    if (!s.tag.empty()) o.tag = s.tag;
    if (s.collider.x > 0 && s.collider.y > 0) o.addComponent<engine::BoxCollider>(s.collider);
    return o;
}

// The new sound is not remembered, so built and diningSound do not find it by name; the caller
// keeps the returned pointer.
engine::AudioSource* LevelBuild::sound(SceneObject& parent, std::string name, std::string_view clip,
                                       bool loop) {
    return world.createObject(std::move(name), &parent).addComponent<engine::AudioSource>(std::string(clip), loop);
}

// Also finds scenery, decor, dining room sounds and the station's own object, since they share one
// map. A remembered object that no longer exists counts as not built and is reported.
SceneObject* LevelBuild::built(std::string_view name, const StationLayout& by) {
    if (auto it = built_.find(name); it != built_.end())
        if (SceneObject* o = it->second.get()) return o;
    report(by, "needs \"" + std::string(name) + "\", which no earlier station builds");
    return nullptr;
}

// Works only after buildSounds has remembered the layout's sounds. The log line names no station
// because the caller passes none.
engine::AudioSource* LevelBuild::diningSound(std::string_view name) {
    if (auto it = built_.find(name); it != built_.end())
        if (SceneObject* o = it->second.get()) return o->getComponent<engine::AudioSource>();
    ++problems_;
    engine::logLine("layout " + file_ + ": sounds: no sound named \"" + std::string(name) + "\"");
    return nullptr;
}

void LevelBuild::report(const StationLayout& s, std::string_view what) {
    ++problems_;
    engine::logLine("layout " + file_ + ": " + s.where + ": " + std::string(what));
}

bool LevelBuild::expect(const StationLayout& s, bool holds, std::string_view what) {
    if (!holds) report(s, "needs " + std::string(what));
    return holds;
}

// Gives a pointer into the layout's own data, or nullptr after reporting a missing or mistyped
// field. The type must match the stored alternative exactly: a field holding true is not read as a
// number.
template <class T>
const T* LevelBuild::extra(const StationLayout& s, std::string_view field, const char* type) {
    // Recorded before the checks, so a mistyped field is reported once for its type and not again
    // by reportUnread as unknown.
    read_.emplace(&s, std::string(field));
    auto it = s.extras.find(field);
    if (it == s.extras.end()) {
        report(s, "needs \"" + std::string(field) + "\" (" + type + ")");
        return nullptr;
    }
    if (const T* v = std::get_if<T>(&it->second)) return v;
    report(s, "\"" + std::string(field) + "\" must be " + type);
    return nullptr;
}

std::string LevelBuild::text(const StationLayout& s, std::string_view field) {
    const std::string* v = extra<std::string>(s, field, "a text");
    return v ? *v : std::string();
}

float LevelBuild::number(const StationLayout& s, std::string_view field) {
    const float* v = extra<float>(s, field, "a number");
    return v ? *v : 0.0f;
}

// Unlike the other readers, an absent field is fine here and gives the fallback without a report;
// a field of another type is reported and gives the fallback too.
bool LevelBuild::flag(const StationLayout& s, std::string_view field, bool fallback) {
    if (!s.extras.contains(field)) {
        read_.emplace(&s, std::string(field));
        return fallback;
    }
    const bool* v = extra<bool>(s, field, "true or false");
    return v ? *v : fallback;
}

Vec2 LevelBuild::vec2(const StationLayout& s, std::string_view field) {
    const std::vector<float>* v = extra<std::vector<float>>(s, field, "[x, y]");
    // The stored type is a list of any length, so the count is checked here: [1, 2] is taken,
    // while [1, 2, 3] is reported and reads as {0, 0}. A null pointer was already reported by
    // extra.
    if (v && v->size() == 2) return {(*v)[0], (*v)[1]};
    if (v) report(s, "\"" + std::string(field) + "\" must be [x, y]");
    return {};
}

std::vector<float> LevelBuild::numbers(const StationLayout& s, std::string_view field) {
    const std::vector<float>* v = extra<std::vector<float>>(s, field, "a list of numbers");
    return v ? *v : std::vector<float>{};
}

std::vector<std::string> LevelBuild::texts(const StationLayout& s, std::string_view field) {
    const std::vector<std::string>* v = extra<std::vector<std::string>>(s, field, "a list of texts");
    return v ? *v : std::vector<std::string>{};
}

// Must run after the station's builder, or fields not read yet would be called unknown. Parts are
// checked against their own addresses, so a field read on the station does not count as read on
// its part.
void LevelBuild::reportUnread(const StationLayout& s) {
    for (const auto& [field, value] : s.extras)
        if (!read_.contains(std::pair{&s, field})) report(s, "\"" + field + "\": unknown field");
    for (const StationLayout& part : s.parts) reportUnread(part);
}

namespace {

// The shared part of every restaurant's level, from its layout.
void buildScenery(LevelBuild& b) {
    for (const layouts::Scenery& s : b.layout.scenery) b.sprite(s.name, s.at, s.picture, s.size, s.order);
}

// The dining room's furniture, each piece at the step its upgrade has reached.
void buildDecor(LevelBuild& b) {
    for (const layouts::DecorLayout& d : b.layout.decor) {
        // The sprite starts with no picture; the piece gets the base name, the upgrade and the
        // first step it shows at.
        SceneObject& o = b.sprite(d.name, d.at, "", d.size, d.order);
        auto* piece = o.addComponent<core::DiningDecor>();
        piece->upgrade = d.upgrade;
        piece->picture = d.picture;
        piece->from = d.from;
    }
}

// Fills b.seats, which the dining-room function takes its seats from. The seats are created
// directly in the world, not remembered, so a station cannot look them up by name. Each one
// carries a different place class, hence four separate pointers.
void buildSeats(LevelBuild& b) {
    Seats& s = b.seats;
    for (int i = 0; i < 4; ++i) {
        s.objects[i] = &b.world.createObject("Seat" + std::to_string(i + 1));
        s.objects[i]->setPosition({b.layout.seats[i], dining::kSeatY});
    }
    s.first = s.objects[0]->addComponent<placeAvailability>();
    s.second = s.objects[1]->addComponent<placeAvailability2>();
    s.third = s.objects[2]->addComponent<placeAvailability3>();
    s.forth = s.objects[3]->addComponent<placeAvailability4>();
}

void buildSounds(LevelBuild& b) {
    SceneObject& root = b.world.createObject("Sounds");
    for (const auto& [name, clip] : b.layout.sounds) {
        SceneObject& o = b.world.createObject(name, &root);
        o.addComponent<engine::AudioSource>(clip);
        // This is what lets diningSound find the sound by its object name.
        b.remember(o);
    }
}

// Creates a template, not a visible pile, and hands it on through b.cashPile. The collider takes
// the picture's full size.
void buildCashPileTemplate(LevelBuild& b) {
    const layouts::CashPileLayout& pile = b.layout.cashPile;
    SceneObject& coins = b.world.createTemplate(pile.name);
    coins.order = pile.order;
    coins.addComponent<engine::SpriteRenderer>(pile.picture, pile.size);
    coins.addComponent<engine::BoxCollider>(pile.size);
    coins.addComponent<CheckMoney>();
    b.cashPile = &coins;
}

void buildRefusedDrop(LevelBuild& b) {
    // The name comes from the component's own constant, so the two cannot drift apart.
    SceneObject& o = b.world.createObject(std::string(core::RefusedDrop::kObjectName));
    o.order = 30;
    o.addComponent<engine::SpriteRenderer>("GUI/WrongCross", Vec2{1.5f, 1.5f});
    auto* refused = o.addComponent<core::RefusedDrop>();
    refused->sound = b.sound(o, "WrongDropSound", "WrongDrop");
}

// The clock, its seconds and the music of the level's last seconds (returned).
LevelMusic& buildClock(LevelBuild& b, float seconds) {
    const layouts::ClockLayout& c = b.layout.clock;
    SceneObject& face = b.world.createObject("ClockFace");
    face.setPosition(c.at);
    face.addComponent<engine::Image>(c.face, c.size);
    SceneObject& clock = b.world.createObject(c.name);
    clock.setPosition(c.at);
    // The gauge shares the face's position and size, so its order sets it apart from the face; the
    // seconds take the next order, 2.
    clock.order = 1;
    auto* gauge = clock.addComponent<engine::Image>(c.gauge, c.size);
    gauge->fillMethod = engine::FillMethod::Radial;
    auto* code = clock.addComponent<ClockCode>();
    code->ClockTimer = gauge;
    code->time = seconds;
    auto* music = clock.addComponent<LevelMusic>();
    music->clock = code;
    SceneObject& number = b.world.createObject("ClockSeconds", &clock);
    number.order = 2;
    // The text size follows the clock: a clock 2 units high gets 0.72.
    auto* label = number.addComponent<engine::Text>("", c.size.y * 0.36f);
    label->font = "fonts/DejaVuSans-Bold.ttf";
    auto* shown = number.addComponent<ClockSeconds>();
    shown->clock = code;
    shown->lowTimeSound = b.sound(number, "LowTimeSound", "LowTime");
    return *music;
}

// A station whose upgrade changes nothing on it (a better price) shows the step bought on a small
// mark: "stepMark" names the upgrade, "stepMarkAt" (optional) where the mark sits on the station,
// by default on its lower edge.
void buildStepMark(LevelBuild& b, const StationLayout& s) {
    if (!s.extras.contains("stepMark")) return;
    constexpr Vec2 kMark{1.8f, 0.65f};
    const std::string upgrade = b.text(s, "stepMark");
    SceneObject* station = b.built(s.name, s);
    if (!station || upgrade.empty()) return;
    Vec2 at{};
    if (s.extras.contains("stepMarkAt")) {
        at = b.vec2(s, "stepMarkAt");
    } else if (const auto* collider = station->getComponent<engine::BoxCollider>()) {
        // The middle of the collider's lower edge: with offset y 0.1 and height 2, the mark sits
        // at y = 0.1 - 1 = -0.9. With neither a given place nor a collider it stays at the
        // station's origin.
        at = {collider->offset.x, collider->offset.y - collider->size.y * 0.5f};
    }
    SceneObject& sparkles = b.world.createObject(s.name + "StepSparkles", station);
    sparkles.setLocalPosition(at);
    // For a station of order 5 the badge takes 6, its number 7, the mark 8 and the sparkles 9.
    sparkles.order = station->order + 4;
    auto* burst = sparkles.addComponent<engine::ParticleSystem>();
    burst->sprite = "Particles/Sparkle";
    burst->color = {1.0f, 0.86f, 0.3f, 1.0f};
    // No steady emission and no looping: the sparkles come as a single burst of 24.
    burst->rate = 0.0f;
    burst->burst = 24;
    burst->looping = false;
    burst->spread = 360.0f;
    burst->speed = 3.5f;
    burst->size = 0.6f;
    burst->lifetime = 0.8f;
    SceneObject& o = b.world.createObject(s.name + "StepMark", station);
    o.setLocalPosition(at);
    o.order = station->order + 3;
    o.addComponent<engine::SpriteRenderer>("", kMark);
    auto* mark = o.addComponent<core::StationStepMark>();
    mark->upgrade = upgrade;
    mark->sparkles = sparkles.ref();
    // Links the mark to the station's badge, if its builder made one. Only direct children are
    // searched; a station without a badge leaves closedBy untouched.
    for (int i = 0; i < station->childCount(); ++i)
        if (SceneObject* child = station->child(i))
            if (auto* badge = child->getComponent<core::StationBadge>()) mark->closedBy = badge;
}

void buildStations(LevelBuild& b, const Restaurant& restaurant) {
    for (const StationLayout& s : b.layout.stations) {
        StationBuilder build = nullptr;
        // The search does not stop at a match, so if a table lists a kind twice the later entry is
        // used.
        for (const StationKind& k : restaurant.stations)
            if (k.kind == s.kind) build = k.build;
        if (!build) {
            b.report(s, "no station kind \"" + s.kind + "\" in this restaurant");
            continue;
        }
        build(b, s);
        // Comes before reportUnread because it reads stepMark and stepMarkAt; the other way round,
        // both would be logged as unknown fields.
        buildStepMark(b, s);
        b.reportUnread(s);
    }
}

bool loadLayout(const Restaurant& restaurant, layouts::RestaurantLayout& layout, std::string& file,
                std::string& error) {
    file = layouts::layoutFile(restaurant.layoutFolder);
    return layouts::loadRestaurantLayout(engine::assetFile(file), layout, error);
}

}  // namespace

// True means that the layout was read and the scene built; problems in single stations are logged
// but do not change the result.
bool buildRestaurantLevel(World& world, const Restaurant& restaurant, const levels::LevelDesign& design) {
    layouts::RestaurantLayout layout;
    std::string file, error;
    if (!loadLayout(restaurant, layout, file, error)) {
        buildDesignError(world, error);
        return false;
    }
    LevelBuild b(world, layout, file);
    buildScenery(b);
    buildDecor(b);
    buildSeats(b);
    buildSounds(b);
    buildCashPileTemplate(b);
    buildRefusedDrop(b);
    LevelMusic& music = buildClock(b, design.clockSeconds);
    // A copy, because the layout is read-only to the build while the goal and the level number
    // come from the design.
    LevelHudConfig hud = layout.hud;
    hud.moneyGoal = design.moneyGoal;
    hud.level = design.level;
    b.hud = buildLevelHud(world, hud);
    // Closes the link left open by buildClock: the music gets the finish screen now that the HUD
    // has made it.
    music.results = b.hud.finishScreen;
    SceneObject& stars = world.createObject("GoalStarCue");
    stars.addComponent<GoalStarCue>()->sound = b.sound(stars, "GoalStarSound", "GoalStar");
    // Runs once the seats, sounds, cash pile and HUD are in place, and before the stations, so
    // anything it remembers can be looked up by them.
    restaurant.buildDiningRoom(b, design);
    buildStations(b, restaurant);
    return true;
}

void buildRestaurantStations(World& world, const Restaurant& restaurant) {
    layouts::RestaurantLayout layout;
    std::string file, error;
    if (!loadLayout(restaurant, layout, file, error)) return buildDesignError(world, error);
    buildStations(world, restaurant, layout, file);
}

// Starts from a fresh LevelBuild: the seats, the HUD and the cash pile keep their defaults and no
// names are remembered. A builder that asks for a dining room sound here gets nullptr and a log
// line.
void buildStations(World& world, const Restaurant& restaurant, const layouts::RestaurantLayout& layout,
                   const std::string& file) {
    LevelBuild b(world, layout, file);
    buildStations(b, restaurant);
}

void buildDesignError(World& w, const std::string& error) {
    engine::logLine("level design: " + error);
    SceneObject& o = w.createObject("LevelDesignError");
    auto* label = o.addComponent<engine::Text>(error, 0.7f);
    label->width = 30.0f;
}

}  // namespace scenes
