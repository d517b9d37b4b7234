#include "tools/bot/Campaign.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "core/ProgressKeys.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "upgrades/HummusUpgradeRules.h"

namespace bot {
namespace {

// What a sensible free player buys first: the fryer and more bread places (the kitchen's speed),
// then the tea stove and patience, then the prices of what is ordered most, then the clock and
// the tips. Each pass buys the first affordable step of this list.
constexpr std::string_view kWishList[] = {
    "FalafelPlace", "RegSlots", "TeaCups", "HamamSlots", "ContPortions",
    "HummusChairs", "HummusSpeakers", "FalafelPrice", "HummusPrice", "RegPrice", "HamamPrice",
    "FoolPrice", "HummusTV", "HummusTables", "SaladRegPrice", "SaladTahPrice", "HotSauce",
    "ContPrice", "ChickPeaPrice", "MintPrice", "SourPrice", "TeaPrice", "HummusLights",
    "HummusPlants",
};
// Bought whenever affordable: they make the kitchen fast enough and the customers patient
// enough. The rest of the wish list waits while the player saves for the grill restaurant.
constexpr std::string_view kEssentials[] = {
    "FalafelPlace", "RegSlots", "TeaCups", "HamamSlots", "ContPortions", "HummusChairs",
    "HummusSpeakers",
};
constexpr int kGrillGold = 30000;
constexpr int kGrillDiamonds = 15;
// From this level on the player puts gold aside for the grill: an extra is bought only if what
// is left still covers the savings planned so far.
constexpr int kSavingFrom = 12;
constexpr int kSavingsPerLevel = 1250;
constexpr int kCheapStep = 800;
constexpr int kSavingHardFrom = 30;  // from here nothing breaks the savings

bool essential(std::string_view name) {
    for (auto n : kEssentials)
        if (n == name) return true;
    return false;
}

constexpr std::string_view kRestaurantPanel[] = {
    "HummusLights", "HummusPlants", "HummusChairs", "HummusSpeakers", "HummusTV",
    "HummusTables",
};

bool onRestaurantPanel(std::string_view name) {
    for (auto n : kRestaurantPanel)
        if (n == name) return true;
    return false;
}

bool isActive(engine::World& w, const char* name) {
    const engine::SceneObject* o = w.find(name);
    return o && o->activeInHierarchy();
}

bool interactable(engine::World& w, std::string_view name) {
    const engine::SceneObject* o = w.find(name);
    const auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && b->interactable && o->activeInHierarchy();
}

int owned(const engine::PrefStore& prefs) {
    int steps = 0;
    for (const auto& u : upgrades::hummusUpgrades().rules) steps += prefs.getInt(u.name());
    return steps;
}

// From the world map into the hummus menu, as a player taps through it.
void enterHummusMenu(BotDriver& d) {
    engine::World& w = d.world();
    if (isActive(w, "settingsPanel")) d.click("CloseLangWin");
    if (const engine::SceneObject* rest = w.find("FalafelRest")) d.tap(rest->position());
    d.frames(2);
    d.click("GoToRest");
    d.frames(2);
}

// Buys what the wish list says until nothing on it is affordable. Returns what was bought.
std::vector<std::string> shop(BotDriver& d, int played, bool grillOpen) {
    std::vector<std::string> bought;
    engine::World& w = d.world();
    d.click("ShowUpgrades");
    for (bool again = true; again;) {
        again = false;
        const int gold = keys::read(w.prefs(), keys::TotalGameMoney);
        const int diamonds = keys::read(w.prefs(), keys::TotalDiamonds);
        for (std::string_view name : kWishList) {
            const int level = w.prefs().getInt(name);
            const auto step = upgrades::hummusUpgrades().step(name, level);
            if (!step || step->gold > gold || step->diamonds > diamonds) continue;
            // While saving, only the cheap steps of the essentials are worth breaking the savings.
            if (!grillOpen && played >= kSavingFrom &&
                (!essential(name) || step->gold > kCheapStep || played >= kSavingHardFrom)) {
                const int savings = std::min(kGrillGold, (played - kSavingFrom + 1) * kSavingsPerLevel);
                if (gold - step->gold < savings) continue;
            }
            // Diamonds are scarce: once the kitchen has its first essentials they go to the grill.
            if (!grillOpen && step->diamonds > 0 && played >= kSavingFrom &&
                diamonds - step->diamonds < kGrillDiamonds)
                continue;
            const bool rest = onRestaurantPanel(name);
            d.click(rest ? "RestTab" : "KitTab");
            if (!interactable(w, name)) continue;
            d.click(std::string(name));
            d.click(rest ? "RestButton" : "KitButton");
            if (w.prefs().getInt(name) > level) {
                bought.emplace_back(name);
                if (std::getenv("FK_BOT_TRACE")) std::cerr << "bought " << name << " (level " << level << ") after level " << played << " for " << step->gold << "g " << step->diamonds << "d, had " << gold << "g " << diamonds << "d\n";
                again = true;
                break;
            }
        }
    }
    d.click("ShowLevels");
    return bought;
}

// On the world map, buys the grill restaurant; back in the hummus menu either way.
bool buyGrill(BotDriver& d) {
    engine::World& w = d.world();
    d.click("GoToMap");
    d.frames(2);
    if (const engine::SceneObject* rest = w.find("MashawiRest")) d.tap(rest->position());
    d.frames(2);
    d.click("buyRestaurants");
    d.frames(2);
    const bool open = keys::read(w.prefs(), keys::MashawiRestUnlocked) < 1;
    d.click("MashawiRestClose");
    d.frames(2);
    enterHummusMenu(d);
    return open;
}

}  // namespace

std::vector<CampaignLevel> runCampaign(const CampaignOptions& options) {
    BotDriver d(options.dataDir, options.seed);
    engine::World& w = d.world();
    d.command("pref clear");
    d.command("load 0");
    enterHummusMenu(d);
    HummusKitchenBot player(d, options.pace, options.seed);

    std::vector<CampaignLevel> levels;
    bool grillOpen = false;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        CampaignLevel row;
        row.level = level;
        row.upgradeSteps = owned(w.prefs());
        const std::string button = "Level" + std::to_string(level);
        for (int attempt = 1;; ++attempt) {
            if (!interactable(w, button)) {
                std::cerr << "fk_bot: " << button << " is not open; the run stops here\n";
                return levels;
            }
            d.click(button);
            row.attempts = attempt;
            row.outcome = player.play();
            // Results: wait for the buttons, close the level-up panel, back to the menu.
            for (int i = 0; i < 600 && !isActive(w, "FinishMenuButton"); ++i) d.frames(1);
            if (isActive(w, "CloseLvlUp")) d.click("CloseLvlUp");
            d.click("FinishMenuButton");
            d.frames(2);
            if (row.outcome.stars > 0 || attempt > options.retries) break;
        }
        row.goldAfter = keys::read(w.prefs(), keys::TotalGameMoney);
        row.diamondsAfter = keys::read(w.prefs(), keys::TotalDiamonds);
        if (options.buyUpgrades) {
            if (!grillOpen && row.goldAfter >= kGrillGold && row.diamondsAfter >= kGrillDiamonds &&
                buyGrill(d)) {
                grillOpen = true;
                row.boughtGrill = true;
            }
            row.bought = shop(d, level, grillOpen);
        }
        if (options.verbose)
            std::cerr << "level " << level << ": " << row.outcome.stars << " stars, "
                      << row.outcome.money << "/" << row.outcome.goal << " gold, served "
                      << row.outcome.served << ", lost " << row.outcome.lost << ", clock "
                      << static_cast<int>(row.outcome.clockUsed * 100) << "%, gold "
                      << row.goldAfter << ", bought " << row.bought.size() << '\n';
        levels.push_back(row);
        if (row.outcome.stars == 0) {
            if (!options.pastWalls) break;  // the next level stays locked
            // To measure the levels behind a wall, open the next one in the save (progress
            // only: the gold and diamonds stay what the player earned).
            const std::string next = std::string(keys::HummusRestaurant) + std::to_string(level + 1);
            w.prefs().setInt(next, 1);
            w.prefs().setInt(keys::lastUnlocked(keys::HummusRestaurant).name, level + 1);
            row.wall = true;
            levels.back().wall = true;
            d.command("load 1");
        }
    }
    return levels;
}

}  // namespace bot
