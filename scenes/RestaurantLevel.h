#pragma once
// One builder for the level scenes of every restaurant, driven by the restaurant's layout
// (scenes/RestaurantLayout.h). It builds what all restaurants share, in this order: the scenery,
// the four seats, the dining room's sounds, the cash pile template, the clock and the HUD; then
// the restaurant's own dining room (its level driver and the design's customers); then every
// station of the layout, in the layout's order, each by the function its kind names.
//
// A restaurant is a layout file, a table of station kinds and a dining-room function
// (/work/notes/layout-builder.md and docs/layouts.md say how to add one).
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/placeAvailability.h"
#include "core/placeAvailability2.h"
#include "core/placeAvailability3.h"
#include "core/placeAvailability4.h"
#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "scenes/LevelDesign.h"
#include "scenes/LevelHud.h"
#include "scenes/RestaurantLayout.h"

namespace scenes {

class LevelBuild;

// Builds one station of the layout. Bad layout data is reported through LevelBuild (a log line
// naming the file and the station) and the station is left out; it never throws.
using StationBuilder = void (*)(LevelBuild& build, const layouts::StationLayout& station);

struct StationKind {
    std::string_view kind;
    StationBuilder build;
};

struct Restaurant {
    std::string_view layoutFolder;  // "hummus": the layout levels/layouts/hummus.json
    std::span<const StationKind> stations;
    // The level driver and the design's customers, after the shared part is built.
    void (*buildDiningRoom)(LevelBuild& build, const levels::LevelDesign& design);
};

// The four seats: their objects and place components, as the level driver and customers take them.
struct Seats {
    engine::SceneObject* objects[4] = {};
    placeAvailability* first = nullptr;
    placeAvailability2* second = nullptr;
    placeAvailability3* third = nullptr;
    placeAvailability4* forth = nullptr;
};

// The scene under construction: what the shared part built, the layout, and helpers for station
// builders. Everything a helper creates is remembered by name, so a later station can refer to
// an earlier one (a pile to its product template, a stove to its cup).
class LevelBuild {
public:
    LevelBuild(engine::World& world, const layouts::RestaurantLayout& layout, std::string file);

    engine::World& world;
    const layouts::RestaurantLayout& layout;
    Seats seats;
    LevelHud hud;
    engine::SceneObject* cashPile = nullptr;

    // A sprite object (a template when asked), remembered by its name.
    engine::SceneObject& sprite(std::string name, engine::Vec2 at, std::string_view picture,
                                engine::Vec2 size, int order, bool isTemplate = false);
    // The station's (or part's) own object: its name, position, picture, size, order, tag and,
    // when the layout gives one, its box collider.
    engine::SceneObject& sprite(const layouts::StationLayout& s, bool isTemplate = false);
    // A place with its mat, in the restaurant's place look, with its lock and unlock rule.
    template <class Place>
    Place* place(const layouts::PlaceLayout& at);
    void remember(engine::SceneObject& object);
    engine::AudioSource* sound(engine::SceneObject& parent, std::string name, std::string_view clip,
                               bool loop = false);
    // The "level N" / "new" badge of a station offered from level `openFrom` of the layout's
    // restaurant (core::StationBadge), on the station; while it is closed `dimmed` fade and
    // `hidden` do not show. Returns the badge, which sits a little under the station's middle.
    engine::SceneObject& stationBadge(engine::SceneObject& station, int openFrom,
                                      std::vector<engine::ObjectRef> dimmed,
                                      std::vector<engine::ObjectRef> hidden = {});

    // What an earlier station built, by name; nullptr (and a log line naming `by`) when nothing is.
    engine::SceneObject* built(std::string_view name, const layouts::StationLayout& by);
    // One of the dining room's sounds (the layout's `sounds`), by object name.
    engine::AudioSource* diningSound(std::string_view name);

    // The station's kind-specific values. A missing or mistyped one is reported and reads as
    // the fallback; values the kind never reads are reported as unknown once it is built.
    std::string text(const layouts::StationLayout& s, std::string_view field);
    float number(const layouts::StationLayout& s, std::string_view field);
    bool flag(const layouts::StationLayout& s, std::string_view field, bool fallback = false);
    engine::Vec2 vec2(const layouts::StationLayout& s, std::string_view field);
    std::vector<float> numbers(const layouts::StationLayout& s, std::string_view field);
    std::vector<std::string> texts(const layouts::StationLayout& s, std::string_view field);
    // False (and reported) when `holds` is false: "needs WHAT".
    bool expect(const layouts::StationLayout& s, bool holds, std::string_view what);

    void reportUnread(const layouts::StationLayout& s);
    void report(const layouts::StationLayout& s, std::string_view what);
    int problems() const { return problems_; }

private:
    template <class T>
    const T* extra(const layouts::StationLayout& s, std::string_view field, const char* type);

    std::string file_;
    std::map<std::string, engine::ObjectRef, std::less<>> built_;
    std::set<std::pair<const layouts::StationLayout*, std::string>, std::less<>> read_;
    int problems_ = 0;
};

template <class Place>
Place* LevelBuild::place(const layouts::PlaceLayout& at) {
    const layouts::PlaceLook& look = layout.place;
    if (at.mat) sprite(at.name + "Mat", at.at, look.mat, look.size, look.matOrder);
    engine::SceneObject& o = sprite(at.name, at.at, look.picture, look.size, look.order);
    // The padlock shows only while the place is locked (the place turns it on).
    o.getComponent<engine::SpriteRenderer>()->enabled = false;
    Place* p = o.addComponent<Place>();
    p->locked = at.locked;
    p->lockedS = look.picture;
    // A place class with its own rule keeps it unless the layout gives one.
    if (!at.unlockKey.empty()) {
        p->unlockKey = at.unlockKey;
        p->unlockFrom = at.unlockFrom;
    }
    return p;
}

// Builds the level scene of `design` in `restaurant`; a layout that cannot be read shows its
// error instead (buildDesignError) and gives false.
bool buildRestaurantLevel(engine::World& world, const Restaurant& restaurant,
                          const levels::LevelDesign& design);
// Only the stations of the restaurant's layout (tests of the kitchen alone use it).
void buildRestaurantStations(engine::World& world, const Restaurant& restaurant);
// The stations of a layout already read; `file` names it in the log lines.
void buildStations(engine::World& world, const Restaurant& restaurant,
                   const layouts::RestaurantLayout& layout, const std::string& file);

// The scene shown when a built-in design or a layout cannot be loaded: the error, and nothing
// that could touch the saved progress.
void buildDesignError(engine::World& world, const std::string& error);

}  // namespace scenes
