#pragma once
// A buy button on its own, for the cost tables of both restaurants: a cell of a table is written
// out as the test expects it (price, gold, diamonds, the key it changes and by how much) and
// checked against the buy button of `Maker`, which reads its restaurant's keys.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace fktest {

struct UpgradeCell {
    const char* upgrade;
    int level;  // bought from this level
    int gold;
    int diamonds;
    const char* effectKey;  // "" for level only
    float effect;           // the new price, or the bonus added
};

template <class Maker>
class UpgradeMakerHarness : public WorldTest {
protected:
    Maker* maker = nullptr;
    engine::AudioSource* sound = nullptr;

    const std::string selectionKey{Maker::book().selection.name};

    void build() {
        scene([this](engine::World& w) {
            auto& o = w.createObject("KitButton");
            sound = o.template addComponent<engine::AudioSource>("Upgrade");
            maker = o.template addComponent<Maker>();
            maker->upgradeSound = sound;
        });
        frames(1);
    }
    // Picks `upgrade` at `level` with these balances, then clicks once after a frame.
    void buy(const std::string& upgrade, int level, int gold, int diamonds) {
        prefs.setString(selectionKey, upgrade);
        prefs.setInt(upgrade, level);
        prefs.setInt("TotalGameMoney", gold);
        prefs.setInt("TotalDiamonds", diamonds);
        frames(1);
        maker->KitchedUpgradeButton();
    }
    void click() {
        frames(1);
        maker->KitchedUpgradeButton();
    }
    bool isFloatBonus(const std::string& key) const {
        return key == Maker::book().customerTime.name || key == Maker::book().levelTime.name;
    }
    bool isBonus(const std::string& key) const {
        return isFloatBonus(key) || key == Maker::book().tips.name;
    }
    float effectValue(const std::string& key) {
        return isFloatBonus(key) ? prefs.getFloat(key) : static_cast<float>(prefs.getInt(key));
    }

    // Each cell bought with exactly its price: both balances end at 0, the level rises by one,
    // the sound plays, and the price is written or the bonus added to what was there.
    void expectEveryCellSoldAtItsPrice(std::span<const UpgradeCell> cells) {
        build();
        for (const UpgradeCell& c : cells) {
            SCOPED_TRACE(std::string(c.upgrade) + " from level " + std::to_string(c.level));
            const std::string key = c.effectKey;
            const float before = key.empty() ? 0.0f : effectValue(key);
            const int plays = sound->playCount();
            buy(c.upgrade, c.level, c.gold, c.diamonds);
            EXPECT_EQ(prefs.getInt(c.upgrade), c.level + 1);
            EXPECT_EQ(prefs.getInt("TotalGameMoney"), 0);
            EXPECT_EQ(prefs.getInt("TotalDiamonds"), 0);
            EXPECT_EQ(sound->playCount(), plays + 1);
            if (!key.empty()) {
                EXPECT_FLOAT_EQ(effectValue(key), isBonus(key) ? before + c.effect : c.effect);
            }
        }
    }

    // One gold short, or one diamond short (a negative balance for a step free of diamonds),
    // of any cell: nothing changes and nothing sounds.
    void expectEveryCellRefusedOneShort(std::span<const UpgradeCell> cells) {
        build();
        for (const UpgradeCell& c : cells) {
            SCOPED_TRACE(std::string(c.upgrade) + " from level " + std::to_string(c.level));
            buy(c.upgrade, c.level, c.gold - 1, c.diamonds);
            EXPECT_EQ(prefs.getInt(c.upgrade), c.level);
            EXPECT_EQ(prefs.getInt("TotalGameMoney"), c.gold - 1);
            buy(c.upgrade, c.level, c.gold, c.diamonds - 1);
            EXPECT_EQ(prefs.getInt(c.upgrade), c.level);
            EXPECT_EQ(prefs.getInt("TotalDiamonds"), c.diamonds - 1);
            if (c.effectKey[0] && !isBonus(c.effectKey)) {
                EXPECT_FALSE(prefs.hasKey(c.effectKey));
            }
        }
        EXPECT_EQ(sound->playCount(), 0);
    }

    // A selection the button does not sell (its step not for sale, complete, unknown, the other
    // restaurant's), picked at `level` with plenty to pay: nothing changes and nothing sounds.
    struct Unsold {
        const char* upgrade;
        int level;
    };
    void expectEachRefused(std::span<const Unsold> cases) {
        build();
        for (const Unsold& c : cases) {
            SCOPED_TRACE(std::string(c.upgrade) + " at " + std::to_string(c.level));
            buy(c.upgrade, c.level, 1000000, 1000);
            EXPECT_EQ(prefs.getInt("TotalGameMoney"), 1000000);
            EXPECT_EQ(prefs.getInt("TotalDiamonds"), 1000);
            if (*c.upgrade) EXPECT_EQ(prefs.getInt(c.upgrade), c.level);
        }
        EXPECT_EQ(sound->playCount(), 0);
    }
};

}  // namespace fktest
