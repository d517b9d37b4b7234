/*
 * Turns the level's gold into a bar fill on each update and awards stars from that fill.
 * CheckMoney adds to the class-wide Money directly, so update finds a pickup by comparing it with
 * olderMoney. GoToLevels stands apart from this and picks a menu scene by the object's name.
 */
#include "results/MoneyCollected.h"

#include <algorithm>

#include "core/SceneNumbers.h"
#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

// The gold of the level and its goal, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{
    MoneyCollected::kTypeName,
    {{"Money", &MoneyCollected::Money}, {"LevelGoal", &MoneyCollected::LevelGoal}, {"score", &MoneyCollected::score}}};

void MoneyCollected::onCreate() {
    Money = 0.0f;
    olderMoney = 0.0f;
    LevelGoal = LevelMoneyNeeded;
    score = 0;
    count = 0;
    FK_WIRED(moneyBar && Star1Object && Star2Object && Star3Object, "its bar fill and its three star marks");
    if (LevelMoneyNeeded <= 0.0f)
        engine::logLine("MoneyCollected on " + object().name +
                        ": no money goal set; the goal bar counts as full");
}

void MoneyCollected::update() {
    const float fill = barFill();
    if (moneyBar) moneyBar->fillAmount = fill;
    // Several piles picked up between two updates give one sound.
    if (Money != olderMoney) {
        if (totalMoneyCollected) totalMoneyCollected->play();
        olderMoney = Money;
    }
    awardStars(moneyBar ? moneyBar->fillAmount : fill);
}

float MoneyCollected::barFill() const {
    // Also keeps a goal of 0 out of the division below; a full bar reaches every star's share.
    if (LevelMoneyNeeded <= 0.0f) return 1.0f;
    return std::clamp(Money / LevelMoneyNeeded, 0.0f, 1.0f);
}

void MoneyCollected::awardStars(float fill) {
    // The three arrays and kStarShares share one index, so their order must match.
    bool* const won[3] = {&star1Call, &star2Call, &star3Call};
    const std::string* const pictures[3] = {&Star1, &Star2, &Star3};
    const engine::ObjectRef* const stars[3] = {&Star1Object, &Star2Object, &Star3Object};
    // The money only grows, so a star once won stays won.
    for (int i = 0; i < 3; ++i) {
        // Each share is tested on its own, so one pickup can win several stars: 90 gold of a goal
        // of 100 fills 0.9, which passes 0.7 and 0.85 and brings two.
        if (fill < kStarShares[i] || *won[i]) continue;
        *won[i] = true;
        // The star counts even if its mark is absent, since the picture is display only.
        ++count;
        if (engine::SceneObject* star = stars[i]->get())
            if (auto* image = star->getComponent<engine::Image>()) image->sprite = *pictures[i];
        score = count;
    }
}

void MoneyCollected::GetAStar() { ++count; }

void MoneyCollected::GoToLevels() {
    if (button2sound) button2sound->play();
    // The scene object's name is the only key to the restaurant, so renaming it leaves this button
    // without a menu to load.
    if (object().name == "Coins") {
        world().loadScene(scene::kHummusMenu);
    } else if (object().name == "MashawiCoins") {
        world().loadScene(scene::kGrillMenu);
    } else {
        engine::logLine("MoneyCollected.GoToLevels: object " + object().name +
                        " names no restaurant (Coins or MashawiCoins); staying here");
    }
}

void MoneyCollected::describe(engine::FieldVisitor& v) {
    v.field("olderMoney", olderMoney);
    v.field("totalMoneyCollected", totalMoneyCollected);
    v.field("button2sound", button2sound);
    v.field("LevelMoneyNeeded", LevelMoneyNeeded);
    v.field("moneyBar", moneyBar);
    engine::numberedFields(v, "Star", "", Star1, Star2, Star3);
    engine::numberedFields(v, "Star", "Object", Star1Object, Star2Object, Star3Object);
    engine::numberedFields(v, "star", "Call", star1Call, star2Call, star3Call);
    v.field("count", count);
}
