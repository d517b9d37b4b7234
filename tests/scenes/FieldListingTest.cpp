// Every component's fields, as the console, saves, scene data and template copies see them: the
// name, kind, order, value and member of each field of every component of a fully upgraded level
// of each restaurant (kitchen, dining room, HUD, results screen), and the names of the game's
// class-wide values. The listing is kept in tests/scenes/data/field-listing.txt; a change to a field's
// name, order, kind or the member behind it shows here as a changed line.
//
// After a deliberate change (a new field, a moved object), write the listing anew with
//     FK_WRITE_FIELD_LISTING=1 build/tests/fk_tests --gtest_filter='FieldListing.*'
// and look at the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/SceneNumbers.h"
#include "engine/ClassValues.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "scenes/Scenes.h"
#include "tests/support/TestWorld.h"

namespace {

std::string pathOf(const engine::SceneObject* o) {
    if (!o) return "none";
    std::string path = o->name;
    for (const engine::SceneObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

std::string vec(engine::Vec2 v) { return engine::formatFloat(v.x) + "," + engine::formatFloat(v.y); }

// One line a field: "  name kind value @rank", where the rank is the place of the member behind
// the name among the component's own members in memory (declaration order), or "static" for a
// class-wide one: a name listed in the same place but reaching another member shows too.
class Lister final : public engine::FieldVisitor {
public:
    explicit Lister(const engine::Component& c) : self_(reinterpret_cast<const char*>(&c)) {}
    void field(std::string_view n, int& v) override { add(n, "int", engine::formatInt(v), &v); }
    void field(std::string_view n, float& v) override { add(n, "float", engine::formatFloat(v), &v); }
    void field(std::string_view n, bool& v) override { add(n, "bool", v ? "true" : "false", &v); }
    void field(std::string_view n, std::string& v) override { add(n, "string", '"' + v + '"', &v); }
    void field(std::string_view n, engine::Vec2& v) override { add(n, "vec2", vec(v), &v); }
    void field(std::string_view n, engine::ObjectRef& v) override { add(n, "object", pathOf(v.get()), &v); }
    void field(std::string_view n, engine::RefBase& v) override {
        add(n, "component", pathOf(v.object.get()), &v);
    }
    void field(std::string_view n, std::vector<int>& v) override {
        std::string s;
        for (int i : v) s += engine::formatInt(i) + ";";
        add(n, "ints", s, &v);
    }
    void field(std::string_view n, std::vector<std::string>& v) override {
        std::string s;
        for (const auto& i : v) s += '"' + i + "\";";
        add(n, "strings", s, &v);
    }
    void field(std::string_view n, std::vector<engine::ObjectRef>& v) override {
        std::string s;
        for (const auto& i : v) s += pathOf(i.get()) + ";";
        add(n, "objects", s, &v);
    }

    void write(std::ostream& out) const {
        std::vector<const char*> own;
        for (const Field& f : fields_)
            if (inside(f.at)) own.push_back(f.at);
        std::sort(own.begin(), own.end());
        for (const Field& f : fields_) {
            out << "  " << f.name << ' ' << f.kind << ' ' << f.value << " @";
            if (inside(f.at)) out << std::lower_bound(own.begin(), own.end(), f.at) - own.begin();
            else out << "static";
            out << '\n';
        }
    }

private:
    struct Field {
        std::string name;
        const char* kind;
        std::string value;
        const char* at;
    };
    void add(std::string_view name, const char* kind, std::string value, const void* at) {
        fields_.push_back({std::string(name), kind, std::move(value), static_cast<const char*>(at)});
    }
    // Within the component (no component is this large; class-wide values live far away).
    bool inside(const char* at) const { return at >= self_ && at < self_ + 16384; }

    const char* self_;
    std::vector<Field> fields_;
};

class FieldListing : public fktest::WorldTest {
protected:
    void SetUp() override { registerGameScenes(world, nullptr); }

    void save() {
        prefs.deleteAll();
        prefs.setString("Language", "Arabic");
        for (const char* key : {"HummusRestLevelLastUnlocked", "MashawiRestLevelLastUnlocked"}) prefs.setInt(key, 20);
        for (const char* key : {"RegSlots", "TeaCups", "FalafelPlace", "HamamSlots", "PlateLevel", "MangalMLevel",
                                "MangalVLevel", "grillPlace"})
            prefs.setInt(key, 3);
    }

    // The scene as built, before its first frame.
    void list(std::ostream& out) {
        out << "scene " << world.sceneName() << '\n';
        world.forEachObjectAndTemplate([&](engine::SceneObject& o) {
            for (const auto& c : o.components()) {
                out << pathOf(&o) << " " << c->typeName() << '\n';
                Lister lister(*c);
                c->describe(lister);
                lister.write(out);
            }
        });
    }

    void level(std::ostream& out, const char* restaurant, int firstScene, const std::array<int, 3>& order,
               void (*build)(engine::World&, const levels::LevelDesign&)) {
        save();
        levels::LevelDesign d;
        d.restaurant = restaurant;
        d.level = 12;
        d.clockSeconds = 90;
        d.moneyGoal = 150;
        for (int i = 0; i < 4; ++i) {
            levels::CustomerDesign c;
            c.order = order;
            c.patience = 30.0f;
            c.look = i % 2 ? "w3H" : "m5H";
            c.isMale = i % 2 == 0;
            d.customers.push_back(c);
        }
        world.loadSceneWith(firstScene + d.level - 1, std::string(restaurant) + "12", [&](engine::World& w) { build(w, d); });
        list(out);
    }

    std::string listing() {
        std::ostringstream out;
        level(out, "HummusRestLevel", scene::kFirstHummusLevel, {1, 1, 0}, scenes::buildHummusLevel);
        level(out, "MashawiRestLevel", scene::kFirstGrillLevel, {11, 10, -3}, scenes::buildGrillLevel);
        out << "class values\n";
        for (const std::string& name : engine::classValueNames())
            if (name.rfind("ConsoleTest.", 0) != 0) out << "  " << name << '\n';  // that test's own
        return out.str();
    }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST_F(FieldListing, EveryComponentListsTheSameFieldsInTheSameOrderWithTheSameValues) {
    const std::string file = std::string(FK_TEST_DATA) + "/field-listing.txt";
    const std::string now = listing();
    if (std::getenv("FK_WRITE_FIELD_LISTING")) {
        std::ofstream(file, std::ios::binary) << now;
        GTEST_SKIP() << "wrote " << file;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no listing at " << file;
    std::stringstream kept;
    kept << in.rdbuf();
    const auto was = lines(kept.str()), is = lines(now);
    // The first line that differs, with the object and component it belongs to.
    std::string where;
    for (size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
        const std::string a = i < was.size() ? was[i] : "(end)", b = i < is.size() ? is[i] : "(end)";
        if (a == b) {
            if (a.rfind("  ", 0) != 0) where = a;
            continue;
        }
        ADD_FAILURE() << "line " << i + 1 << " under \"" << where << "\"\n  was: " << a << "\n  now: " << b;
        break;
    }
    EXPECT_EQ(was.size(), is.size());
}

}  // namespace
