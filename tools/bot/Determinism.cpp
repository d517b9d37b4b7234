/*
 * Plays one busy level per restaurant headlessly and checks that the result depends on the seed
 * alone. checkDeterminism runs playBusy three times for each restaurant, twice with the given seed
 * and once with the next one. Each run starts from an emptied folder, fills the save, plays the
 * level with that restaurant's bot and returns the save and the counters as plain maps.
 * differences then compares the maps: the first two runs must match exactly, while the third must
 * not, or the match would prove nothing.
 */
#include "tools/bot/Determinism.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "tools/bot/GrillKitchenBot.h"
#include "tools/bot/HummusKitchenBot.h"
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/HummusUpgradeRules.h"

namespace bot {
namespace {

// Used for both restaurants: playBusy opens this level in the save and clicks the menu button
// named after it, "Level35".
constexpr int kBusyLevel = 35;

// One row of the table in checkDeterminism. The name also becomes the run's subfolder, and `book`
// is a reference, so the upgrade rules must outlive the row.
struct Busy {
    const char* name;
    std::string_view restaurant;
    const char* menuScene;
    const upgrades::RestaurantUpgrades& book;
    bool grill;
};

// What a run leaves: the whole save, and the level's counters as the bot read them.
struct Run {
    std::map<std::string, std::string> save;
    std::map<std::string, double> counters;
    std::string problem;  // the level could not be loaded: why
};

// Owns every step of an upgrade that is sold, with what each step does, as buying them would.
void buyEveryStep(engine::PrefStore& prefs, const upgrades::RestaurantUpgrades& book, const upgrades::UpgradeRule& u) {
    int level = 0;
    for (const auto& step : u.steps) {
        // The first empty step ends the list, so `level` ends as the number of steps before it.
        if (!step) break;
        ++level;
        switch (step->effect) {
            // A price is overwritten, so the last step's value stays, while tips, patience and
            // level time add up: steps of 5 and 7 leave a price of 7 but raise the tips by 12.
            case upgrades::Effect::Price: keys::write(prefs, u.priceKey, step->value); break;
            case upgrades::Effect::LevelOnly: break;
            case upgrades::Effect::Tips: keys::write(prefs, book.tips, keys::read(prefs, book.tips) + step->value); break;
            case upgrades::Effect::Patience:
                keys::write(prefs, book.customerTime, keys::read(prefs, book.customerTime) + static_cast<float>(step->value));
                break;
            case upgrades::Effect::LevelTime:
                keys::write(prefs, book.levelTime, keys::read(prefs, book.levelTime) + static_cast<float>(step->value));
                break;
        }
    }
    prefs.setInt(u.name(), level);
}

// The variant's index goes in front so that an int 1 and a float 1 count as different. Nine
// significant digits are enough to tell any two different floats apart.
std::string shown(const engine::PrefValue& v) {
    std::ostringstream s;
    s.precision(9);
    std::visit([&](const auto& x) { s << x; }, v);
    return std::to_string(v.index()) + ":" + s.str();
}

Run playBusy(const Busy& b, const std::filesystem::path& dir, uint32_t seed) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Run run;
    {
        // The inner block destroys the driver before the folder is removed below. What the caller
        // needs is copied into `run` first.
        BotDriver d(dir.string(), seed);
        engine::World& w = d.world();
        // The save of a player far into the restaurant: the level open, every upgrade bought to
        // its top step.
        engine::PrefStore& prefs = w.prefs();
        keys::write(prefs, keys::lastUnlocked(b.restaurant), kBusyLevel);
        keys::write(prefs, keys::levelUnlocked(b.restaurant, kBusyLevel), 1);
        for (const auto& u : b.book.rules) buyEveryStep(prefs, b.book, u);
        d.frames(2);
        std::string why;
        // Into the level as a player goes: the restaurant's menu, then the level's button.
        if (!d.command(std::string("load ") + b.menuScene, &why) || !d.click("Level" + std::to_string(kBusyLevel)))
            run.problem = "level " + std::to_string(kBusyLevel) + " could not be started from the menu " + why + "\n";
        d.frames(2);
        std::unique_ptr<KitchenBot> player;
        // The same seed feeds the driver and the bot, so a new seed changes both.
        if (b.grill) player = std::make_unique<GrillKitchenBot>(d, Pace::Slow, seed);
        else player = std::make_unique<HummusKitchenBot>(d, Pace::Slow, seed);
        const LevelOutcome o = player->play();
        d.frames(2);
        // XP comes from the save, so a change in it can count twice: as a saved key and as a
        // counter.
        run.counters = {{"finished", o.finished},
                        {"stars", o.stars},
                        {"money", o.money},
                        {"served", o.served},
                        {"lost", o.lost},
                        {"clock used", o.clockUsed},
                        {"seconds", o.seconds},
                        {"actions", o.actions},
                        {"XP", keys::read(prefs, keys::XPPoints)}};
        for (const auto& [key, value] : prefs.entries()) run.save[key] = shown(value);
    }
    std::filesystem::remove_all(dir);
    return run;
}

// Walks the sorted union of both maps' keys, so a key present on one side only counts as a
// difference. Values are compared exactly, with no tolerance; `print` affects the output, not the
// count.
template <class Map>
int differences(std::ostream& out, const char* what, const Map& a, const Map& b, bool print) {
    int n = 0;
    std::map<std::string, int> keys;
    for (const auto& kv : a) keys[kv.first] = 0;
    for (const auto& kv : b) keys[kv.first] = 0;
    for (const auto& [key, unused] : keys) {
        const auto x = a.find(key), y = b.find(key);
        if (x != a.end() && y != b.end() && x->second == y->second) continue;
        ++n;
        if (!print) continue;
        out << "  " << what << " " << key << ": ";
        if (x != a.end()) out << x->second; else out << "(absent)";
        out << " / ";
        if (y != b.end()) out << y->second; else out << "(absent)";
        out << '\n';
    }
    return n;
}

}  // namespace

bool checkDeterminism(std::ostream& out, const std::string& dataRoot, uint32_t seed) {
    const Busy busy[] = {
        {"hummus", keys::HummusRestaurant, "1", upgrades::hummusUpgrades(), false},
        {"grill", keys::MashawiRestaurant, "42", upgrades::grillUpgrades(), true},
    };
    bool ok = true;
    for (const Busy& b : busy) {
        const std::filesystem::path dir = std::filesystem::path(dataRoot) / b.name;
        // The three runs can share one folder because they go one after another and playBusy
        // clears it before and after each.
        const Run first = playBusy(b, dir, seed);
        const Run again = playBusy(b, dir, seed);
        const Run other = playBusy(b, dir, seed + 1);
        out << b.name << " level " << kBusyLevel << ": served " << first.counters.at("served") << ", lost "
            << first.counters.at("lost") << ", stars " << first.counters.at("stars") << ", money "
            << first.counters.at("money") << ", " << first.counters.at("seconds") << " s, finished " << first.counters.at("finished") << ", " << first.save.size() << " saved keys\n";
        const int same = differences(out, "save", first.save, again.save, true) +
                         differences(out, "counter", first.counters, again.counters, true);
        // Differences are expected here, so they are listed only when FK_BOT_TRACE is set, even to
        // an empty value.
        const int apart = differences(out, "save", first.save, other.save, std::getenv("FK_BOT_TRACE")) +
                          differences(out, "counter", first.counters, other.counters, std::getenv("FK_BOT_TRACE"));
        if (!first.problem.empty()) out << "  " << first.problem;
        // Lost customers count as well as served ones: 9 served and 3 lost make 12, just enough.
        const bool busyEnough = first.counters.at("finished") > 0 && first.counters.at("served") + first.counters.at("lost") >= 12;
        if (same) out << "  the same seed ended differently in " << same << " places\n";
        if (!apart) out << "  seed " << seed + 1 << " ended exactly as seed " << seed << ": the check proves nothing\n";
        if (!busyEnough) out << "  the level did not finish busy (fewer than 12 customers came)\n";
        out << "  seed " << seed + 1 << " differs in " << apart << " places\n";
        // One failed restaurant keeps the result false, yet the loop goes on so that the other is
        // still reported.
        ok = ok && !same && apart && busyEnough;
    }
    return ok;
}

}  // namespace bot
