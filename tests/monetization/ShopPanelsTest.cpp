// The world map's shop panels: each opens over the map with the restaurants and the settings
// hidden, and shows them again when closed; opening one shop shuts the other.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "monetization/IAPManager.h"
#include "scenes/WorldMap.h"
#include "tests/support/TestWorld.h"

namespace {

class ShopPanelsTest : public fktest::WorldTest {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);  // no purchase service here: its log line is expected
        prefs.setString("Language", "English");
        scene(scenes::buildWorldMap);
        frames(1);
    }
    void TearDown() override {
        IAPManager::m_StoreController.reset();
        engine::setLogQuiet(false);
    }
    bool active(const char* name) {
        const engine::SceneObject* o = world.findAny(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    void click(const char* name) {
        ASSERT_NE(world.find(name), nullptr) << name;
        ASSERT_TRUE(world.click(*world.find(name))) << name;
        frames(1);
    }
};

TEST_F(ShopPanelsTest, AShopHidesTheMapWhileOpenAndTheOtherShopShutsIt) {
    const char* hidden[] = {"FalafelRest", "MashawiRest", "openSettings"};
    EXPECT_FALSE(active("CoinsShopPanel"));
    click("OpenCoinsShop");
    EXPECT_TRUE(active("CoinsShopPanel"));
    for (const char* name : hidden) EXPECT_FALSE(active(name)) << name;
    EXPECT_TRUE(active("Buy1MGold"));

    click("OpenDiamondsShop");
    EXPECT_TRUE(active("DiamondsShopPanel"));
    EXPECT_FALSE(active("CoinsShopPanel"));

    click("DiamondsShopClose");
    EXPECT_FALSE(active("DiamondsShopPanel"));
    for (const char* name : hidden) EXPECT_TRUE(active(name)) << name;
}

}  // namespace
