#include "tools/bot/Campaign.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <numeric>
#include <span>
#include <string_view>

#include "core/ProgressKeys.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/Resources.h"
#include "map/UnlockRest.h"
#include "scenes/LevelDesign.h"
#include "tools/bot/GrillKitchenBot.h"
#include "tools/bot/HummusKitchenBot.h"
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/HummusUpgradeRules.h"

namespace bot {
namespace {

// What a sensible free player buys first at the hummus restaurant: the fryer and more bread
// places (the kitchen's speed), then the tea stove and patience, then the prices of what is
// ordered most, then the clock and the tips. Each pass buys the first affordable step of a list.
constexpr std::string_view kHummusWishList[] = {
    "FalafelPlace", "RegSlots", "TeaCups", "HamamSlots", "ContPortions",
    "HummusChairs", "HummusSpeakers", "FalafelPrice", "HummusPrice", "RegPrice", "HamamPrice",
    "FoolPrice", "HummusTV", "HummusTables", "SaladRegPrice", "SaladTahPrice", "HotSauce",
    "ContPrice", "ChickPeaPrice", "MintPrice", "SourPrice", "TeaPrice", "HummusLights",
    "HummusPlants",
};
// Bought whenever affordable: they make the kitchen fast enough and the customers patient
// enough, and falafel and hummus, in most dishes, earn their price steps back long before the
// grill is paid. The rest of the wish list waits while the player saves for the grill restaurant.
constexpr std::string_view kHummusEssentials[] = {
    "FalafelPlace", "RegSlots", "TeaCups", "HamamSlots", "ContPortions", "HummusChairs",
    "HummusSpeakers", "FalafelPrice", "HummusPrice",
};
constexpr std::string_view kHummusRestaurantPanel[] = {
    "HummusLights", "HummusPlants", "HummusChairs", "HummusSpeakers", "HummusTV",
    "HummusTables",
};

// At the grill: the grill and plate places first (each step also cooks faster), then patience,
// the prices of the first dishes, the clock, the later dishes' prices and the tips.
constexpr std::string_view kGrillWishList[] = {
    "MangalMLevel", "MangalVLevel", "PlateLevel", "MashawiSpeakers", "MashawiChairs",
    "KababPriceLevel", "OnionsPriceLevel", "PlatePriceLevel", "KoftahPriceLevel",
    "PeppersPriceLevel", "MashawiTables", "MashawiTV", "SheeshPriceLevel", "TomatoPriceLevel",
    "ColaPriceLevel", "MashawiLights", "MashawiPlants",
};
constexpr std::string_view kGrillRestaurantPanel[] = {
    "MashawiLights", "MashawiPlants", "MashawiChairs", "MashawiSpeakers", "MashawiTV",
    "MashawiTables",
};

constexpr int kGrillGold = 30000;
constexpr int kGrillDiamonds = 15;
// From this hummus level on the player puts gold aside for the grill: an extra is bought only
// if what is left still covers the savings planned so far.
constexpr int kSavingFrom = 12;
constexpr int kSavingsPerLevel = 1250;
constexpr int kCheapStep = 800;
// From here the player also watches gold videos for the grill, and a step is bought only if the
// grill stays affordable by the last hummus level at the income seen lately.
constexpr int kSavingHardFrom = 30;
// What the player keeps over the grill's price in that reckoning: the levels to come may pay
// less than the last ones did.
constexpr int kGrillReserve = 1500;
// From here the player watches a few gold videos between levels for the grill.
constexpr int kGoldVideosFrom = 15;
constexpr int kLastHummusLevel = 40;
constexpr int kIncomeLevelsSeen = 3;
// "Free diamonds" videos on the map (a diamond each) a free player watches in one break between
// levels, when a few diamonds are all an upgrade it wants lacks.
constexpr int kVideosPerBreak = 3;
// A player who cannot pay for the grill after the last hummus level plays it again for the gold.
constexpr int kMaxGrillReplays = 20;

bool listed(std::span<const std::string_view> list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool isActive(engine::World& w, std::string_view name) {
    const engine::SceneObject* o = w.find(name);
    return o && o->activeInHierarchy();
}

bool interactable(engine::World& w, std::string_view name) {
    const engine::SceneObject* o = w.find(name);
    const auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && b->interactable && o->activeInHierarchy();
}

// A restaurant as the campaign sees it: its levels, its menu's upgrade page and its bot.
struct Restaurant {
    std::string_view name;  // "HummusRestLevel", "MashawiRestLevel"
    const char* menuScene;
    const upgrades::RestaurantUpgrades& book;
    std::span<const std::string_view> wishList;
    std::span<const std::string_view> restaurantPanel;

    int owned(const engine::PrefStore& prefs) const {
        int steps = 0;
        for (const auto& u : book.rules) steps += prefs.getInt(u.name());
        return steps;
    }
};

const Restaurant kHummus{keys::HummusRestaurant, "1", upgrades::hummusUpgrades(), kHummusWishList,
                         kHummusRestaurantPanel};
const Restaurant kGrill{keys::MashawiRestaurant, "42", upgrades::grillUpgrades(), kGrillWishList,
                        kGrillRestaurantPanel};

// The world map's hint card, while it shows.
bool mapHintShows(engine::World& w) {
    const engine::SceneObject* o = w.find("WorldTut1");
    const auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    return image && image->color.a > 0;
}

// The world map asks for a language each time it opens until one is picked; the player closes
// the question (the game stays in Arabic). The map's hint cards, once a language is picked, are
// read and tapped on.
void closeLanguageQuestion(BotDriver& d) {
    if (isActive(d.world(), "settingsPanel")) d.click("CloseLangWin");
    for (int card = 0; card < 2 && mapHintShows(d.world()); ++card) {
        d.wait(1.5);
        d.click("WorldTut1");
        d.frames(1);
    }
}

// From the world map into a restaurant's menu, as a player taps through it.
void enterMenu(BotDriver& d, const Restaurant& r) {
    engine::World& w = d.world();
    closeLanguageQuestion(d);
    const bool grill = &r == &kGrill;
    if (const engine::SceneObject* rest = w.find(grill ? "MashawiRest" : "FalafelRest")) d.tap(rest->position());
    d.frames(2);
    d.click(grill ? "GoToMashawiRest" : "GoToRest");
    d.frames(2);
}

// Whether the player buys `step` of `name` now, with these balances.
using Purchase = std::function<bool(std::string_view name, const upgrades::UpgradeStep& step,
                                    int gold, int diamonds)>;

// A reward button on the world map and what its video pays into.
struct FreeReward {
    const char* button;
    keys::IntKey balance;
};
constexpr FreeReward kFreeDiamonds{"FreeDiamond", keys::TotalDiamonds};  // a diamond a video
constexpr FreeReward kFreeGold{"FreeCoins", keys::TotalGameMoney};       // 100 gold a video
constexpr int kGoldPerVideo = 100;

// On the world map: one rewarded video, watched to its end and closed, as a player does. True
// when the reward was paid.
bool watchVideo(BotDriver& d, const FreeReward& reward) {
    engine::World& w = d.world();
    const int before = keys::read(w.prefs(), reward.balance);
    if (!interactable(w, reward.button) || !d.click(reward.button)) return false;
    for (int i = 0; i < 20 * 60 && !isActive(w, "AdVideoDone"); ++i) d.frames(1);
    if (isActive(w, "AdVideoClose")) d.click("AdVideoClose");
    d.frames(2);
    return keys::read(w.prefs(), reward.balance) > before;
}

// From the menu's level page to the map, `count` videos there, and back into the menu. Returns
// the videos that paid.
int watchVideos(BotDriver& d, const Restaurant& r, const FreeReward& reward, int count) {
    d.click("GoToMap");
    d.frames(2);
    closeLanguageQuestion(d);
    int paid = 0;
    while (paid < count && watchVideo(d, reward)) ++paid;
    if (paid < count) std::cerr << "fk_bot: a rewarded video did not pay; back to the menu\n";
    enterMenu(d, r);
    return paid;
}

// Whether upgrade `name` can be picked on the upgrade page (it is not locked to a later level).
bool onOffer(BotDriver& d, const Restaurant& r, std::string_view name) {
    d.click(listed(r.restaurantPanel, name) ? "RestTab" : "KitTab");
    return interactable(d.world(), name);
}

// The diamonds that would make the first step on the wish list the player wants (and has the
// gold for) affordable, counting only steps within two breaks' videos; 0 when there is none.
int diamondsShort(BotDriver& d, const Restaurant& r, const Purchase& wanted) {
    const engine::PrefStore& prefs = d.world().prefs();
    const int gold = keys::read(prefs, keys::TotalGameMoney);
    const int diamonds = keys::read(prefs, keys::TotalDiamonds);
    for (std::string_view name : r.wishList) {
        const auto step = r.book.step(name, prefs.getInt(name));
        if (!step || step->gold > gold) continue;
        for (int more = 1; more <= 2 * kVideosPerBreak; ++more) {
            if (!upgrades::affordable(*step, gold, diamonds + more) || !wanted(name, *step, gold, diamonds + more))
                continue;
            if (onOffer(d, r, name)) return more;
            break;
        }
    }
    return 0;
}

// On the menu's upgrade page, buys what the wish list says until nothing on it is affordable
// (or wanted). When a few diamonds are all that is missing for a step it wants, the player
// watches up to `videos` diamond videos on the map first. Returns what was bought; `watched` counts the videos.
std::vector<std::string> shop(BotDriver& d, const Restaurant& r, const Purchase& wanted, int played,
                              int videos, int& watched) {
    std::vector<std::string> bought;
    engine::World& w = d.world();
    d.click("ShowUpgrades");
    for (bool again = true; again;) {
        again = false;
        const int gold = keys::read(w.prefs(), keys::TotalGameMoney);
        const int diamonds = keys::read(w.prefs(), keys::TotalDiamonds);
        for (std::string_view name : r.wishList) {
            const int level = w.prefs().getInt(name);
            const auto step = r.book.step(name, level);
            if (!step || !upgrades::affordable(*step, gold, diamonds) || !wanted(name, *step, gold, diamonds))
                continue;
            if (!onOffer(d, r, name)) continue;
            d.click(std::string(name));
            d.click(listed(r.restaurantPanel, name) ? "RestButton" : "KitButton");
            if (w.prefs().getInt(name) > level) {
                bought.emplace_back(name);
                if (std::getenv("FK_BOT_TRACE"))
                    std::cerr << "bought " << name << " (level " << level << ") after level " << played
                              << " for " << step->gold << "g " << step->diamonds << "d, had " << gold
                              << "g " << diamonds << "d\n";
                again = true;
                break;
            }
        }
        if (again || watched >= videos) continue;
        if (const int missing = diamondsShort(d, r, wanted)) {
            d.click("ShowLevels");
            const int paid = watchVideos(d, r, kFreeDiamonds, std::min(missing, videos - watched));
            watched += paid;
            d.click("ShowUpgrades");
            again = paid > 0;
        }
    }
    d.click("ShowLevels");
    return bought;
}

// The gold the hummus levels after `played` will pay up to the last one, told from what the
// levels paid so far (`earned`, in the order played): the lately seen income (the dearer levels
// yet to come pay more, so this errs on the safe side), plus the gold videos of each break.
int goldStillToCome(std::span<const int> earned, int played) {
    const int left = std::max(0, kLastHummusLevel - played);
    if (earned.empty() || left == 0) return 0;
    const auto lately = earned.last(std::min<size_t>(earned.size(), kIncomeLevelsSeen));
    const int income = std::accumulate(lately.begin(), lately.end(), 0) / static_cast<int>(lately.size());
    return left * (income + kVideosPerBreak * kGoldPerVideo);
}

// The hummus player saves for the grill from level kSavingFrom on; only the cheap steps of the
// essentials are worth breaking the savings, and diamonds go to the grill. From kSavingHardFrom a
// step is bought only if the grill stays affordable by the last level with `toCome` more gold.
// Once the grill is bought, what is left is kept for the grill's kitchen.
Purchase hummusPurchase(int played, bool grillOpen, int toCome) {
    return [=](std::string_view name, const upgrades::UpgradeStep& step, int gold, int diamonds) {
        if (grillOpen) return false;
        if (played < kSavingFrom) return true;
        if (played >= kSavingHardFrom) {
            if (gold - step.gold + toCome < kGrillGold + kGrillReserve) return false;
        } else if (!listed(kHummusEssentials, name) || step.gold > kCheapStep) {
            const int savings = std::min(kGrillGold, (played - kSavingFrom + 1) * kSavingsPerLevel);
            if (gold - step.gold < savings) return false;
        }
        return step.diamonds == 0 || diamonds - step.diamonds >= kGrillDiamonds;
    };
}

// With the grill bought nothing is saved for: the grill player buys down its wish list.
bool grillPurchase(std::string_view, const upgrades::UpgradeStep&, int, int) { return true; }

// From a restaurant's menu to the world map, where the grill is bought; back in the hummus menu
// either way. True when the grill is open.
bool buyGrill(BotDriver& d) {
    engine::World& w = d.world();
    d.click("GoToMap");
    d.frames(2);
    closeLanguageQuestion(d);
    if (const engine::SceneObject* rest = w.find("MashawiRest")) d.tap(rest->position());
    d.frames(2);
    d.click("buyRestaurants");
    d.frames(2);
    // A price this size is asked first.
    if (const engine::SceneObject* question = w.findAny("GrillBuyConfirm"); question && question->activeInHierarchy()) {
        d.click("ConfirmGrillBuy");
        d.frames(2);
    }
    // The map reads a lock never written as closed (UnlockRest writes it when the window is
    // first seen).
    const bool open = keys::read(w.prefs(), keys::MashawiRestUnlocked, UnlockRest::kVideosToUnlock) < 1;
    d.click("MashawiRestClose");
    d.frames(2);
    enterMenu(d, kHummus);
    return open;
}

// The tutorial a built-in level design names ("" for none, or when it cannot be read).
std::string levelTutorial(const Restaurant& r, int level) {
    levels::LevelDesign d;
    std::string error;
    if (!levels::loadLevelDesign(engine::assetFile(levels::builtInDesignFile(r.name, level)), d, error)) return {};
    return d.tutorial;
}

// Plays one level from its button in the menu (again while it gives no star, up to the
// retries) and comes back to the menu. False when the level's button is not open.
bool playLevel(BotDriver& d, KitchenBot& player, CampaignLevel& row, int retries) {
    engine::World& w = d.world();
    const std::string button = "Level" + std::to_string(row.level);
    for (int attempt = 1;; ++attempt) {
        if (!interactable(w, button)) return false;
        d.click(button);
        row.attempts = attempt;
        row.outcome = player.play();
        // Results: wait for the buttons, close the level-up panel, back to the menu.
        for (int i = 0; i < 600 && !isActive(w, "FinishMenuButton"); ++i) d.frames(1);
        if (isActive(w, "CloseLvlUp")) d.click("CloseLvlUp");
        d.click("FinishMenuButton");
        d.frames(2);
        if (row.outcome.stars > 0 || attempt > retries) return true;
    }
}

void say(const CampaignOptions& options, const Restaurant& r, const CampaignLevel& row) {
    if (!options.verbose) return;
    std::cerr << r.name << ' ' << row.level << ": " << row.outcome.stars << " stars, "
              << row.outcome.money << "/" << row.outcome.goal << " gold, served " << row.outcome.served
              << ", lost " << row.outcome.lost << ", clock " << static_cast<int>(row.outcome.clockUsed * 100)
              << "%, gold " << row.goldAfter << ", bought " << row.bought.size() << '\n';
}

// The levels `first` to `last` of restaurant `r` in order, with shopping after each. A level
// without a star ends the run, unless `pastWalls`: then the next level is opened in the save
// (progress only: gold and diamonds stay what the player earned) so the later levels can be
// measured. `afterLevel` runs after each level, before shopping.
std::vector<CampaignLevel> playLevels(BotDriver& d, const Restaurant& r, KitchenBot& player,
                                      const CampaignOptions& options, int first, int last,
                                      const std::function<Purchase(CampaignLevel&)>& afterLevel) {
    engine::World& w = d.world();
    std::vector<CampaignLevel> levels;
    for (int level = first; level <= last; ++level) {
        CampaignLevel row;
        row.level = level;
        row.tutorial = levelTutorial(r, level);
        row.upgradeSteps = r.owned(w.prefs());
        row.goldBefore = keys::read(w.prefs(), keys::TotalGameMoney);
        if (!playLevel(d, player, row, options.retries)) {
            std::cerr << "fk_bot: " << r.name << ' ' << level << " is not open; the run stops here\n";
            break;
        }
        row.goldAfter = keys::read(w.prefs(), keys::TotalGameMoney);
        row.diamondsAfter = keys::read(w.prefs(), keys::TotalDiamonds);
        const Purchase wanted = afterLevel(row);
        if (options.buyUpgrades)
            row.bought = shop(d, r, wanted, level, options.videos ? kVideosPerBreak : 0, row.videos);
        say(options, r, row);
        if (row.outcome.stars == 0) row.wall = true;
        levels.push_back(row);
        if (!row.wall) continue;
        if (!options.pastWalls) break;
        w.prefs().setInt(std::string(r.name) + std::to_string(level + 1), 1);
        w.prefs().setInt(keys::lastUnlocked(r.name).name, level + 1);
        d.command(std::string("load ") + r.menuScene);
    }
    return levels;
}

}  // namespace

CampaignRun runCampaign(const CampaignOptions& options) {
    BotDriver d(options.dataDir, options.seed);
    d.command("pref clear");
    if (options.relaxed) d.command("pref set int Relaxed 1");
    d.command("load 0");
    if (options.english) d.click("SetEnglishLanguage");
    enterMenu(d, kHummus);

    CampaignRun run;
    std::vector<int> earned;  // gold each hummus level paid, in the order played
    auto buyGrillWhenAffordable = [&](CampaignLevel& row) {
        earned.push_back((row.goldAfter - row.goldBefore) / row.attempts);  // a try's gold
        // Saving for the grill, the player adds a few gold videos each break.
        if (!run.grillOpen && options.buyUpgrades && options.videos && row.level >= kGoldVideosFrom)
            row.videos += watchVideos(d, kHummus, kFreeGold, kVideosPerBreak);
        const int gold = keys::read(d.world().prefs(), keys::TotalGameMoney);
        if (!run.grillOpen && options.buyUpgrades && gold >= kGrillGold &&
            row.diamondsAfter >= kGrillDiamonds && buyGrill(d)) {
            run.grillOpen = true;
            row.boughtGrill = true;
        }
        return hummusPurchase(row.level, run.grillOpen, goldStillToCome(earned, row.level));
    };
    {
        HummusKitchenBot cook(d, options.pace, options.seed);
        cook.screenshotHints(options.shotsDir);
        const int first = options.grill ? 1 : options.firstLevel;
        const int last = options.grill ? 40 : options.lastLevel;
        run.hummus = playLevels(d, kHummus, cook, options, first, last, buyGrillWhenAffordable);
        if (!options.grill) return run;
        // Short of the grill's price after the last level: play it again for the gold.
        const int top = run.hummus.empty() ? 0 : run.hummus.back().level;
        CampaignOptions again = options;
        again.pastWalls = false;
        again.retries = 0;
        while (!run.grillOpen && top > 0 && run.grillReplays < kMaxGrillReplays) {
            ++run.grillReplays;
            playLevels(d, kHummus, cook, again, top, top, buyGrillWhenAffordable);
        }
    }
    if (!run.grillOpen) {
        std::cerr << "fk_bot: the grill restaurant could not be bought; no grill levels played\n";
        return run;
    }

    d.click("GoToMap");
    d.frames(2);
    enterMenu(d, kGrill);
    GrillKitchenBot cook(d, options.pace, options.seed);
    // The grill's levels open one by one: the run plays from its first level and keeps the rows
    // asked for.
    run.grill = playLevels(d, kGrill, cook, options, 1, options.lastLevel,
                           [](CampaignLevel&) { return Purchase(grillPurchase); });
    std::erase_if(run.grill, [&](const CampaignLevel& r) { return r.level < options.firstLevel; });
    return run;
}

}  // namespace bot
