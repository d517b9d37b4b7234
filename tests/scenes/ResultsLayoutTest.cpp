// Where the level's banners and end-of-level screens stand in the real levels of both
// restaurants: the banner ad clear of the results' title and buttons, the level-up card beside
// the results, and the in-level banners clear of every station.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/MemoryPrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "monetization/AdPanel.h"
#include "scenes/Scenes.h"
#include "tests/support/FixedTextService.h"

namespace {

// Measures screen furniture as centred boxes and checks which may overlap, in the first level of
// both restaurants and in two languages. The fixture loads a level, plays one frame and hands over
// to a test's own check, which turns named objects into boxes and compares them. Nobody plays the
// level to its end, so the results are measured where the freshly loaded scene holds them.
struct Box {
    engine::Vec2 centre, half;
    bool overlaps(const Box& o) const {
        // Strictly less, so boxes that only touch are clear: with halves 2 and 1 and centres 3
        // apart, 3 < 3 is false.
        return std::abs(centre.x - o.centre.x) < half.x + o.half.x &&
               std::abs(centre.y - o.centre.y) < half.y + o.half.y;
    }
};

Box imageBox(const engine::SceneObject& o) {
    const auto* image = o.getComponent<engine::Image>();
    const engine::Vec2 scale = o.lossyScale();
    // Without a picture the box shrinks to a point, which still overlaps a box it lies inside.
    const engine::Vec2 size = image ? image->size : engine::Vec2{};
    // A mirrored object has a negative scale; without abs its half size would be negative and
    // overlaps would miss it.
    return {o.position(), {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2}};
}

const Box kBanner{monetization::AdPanel::kBannerCentre, {monetization::AdPanel::kBannerSize.x / 2,
                                                          monetization::AdPanel::kBannerSize.y / 2}};

class LevelLayout : public ::testing::Test {
protected:
    engine::MemoryPrefStore prefs;
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world{prefs, text, audio};

    // Level 1 of each restaurant (scenes 2 and 43), in each language.
    template <class F>
    void eachLevel(F&& check) {
        registerGameScenes(world, nullptr);
        for (const char* language : {"English", "Arabic"}) {
            for (int scene : {2, 43}) {
                SCOPED_TRACE(std::string(language) + " scene " + std::to_string(scene));
                // Wipes what the previous round saved, so it must come before the language is set.
                prefs.deleteAll();
                prefs.setString("Language", language);
                prefs.setFloat("HumCusTime", 1000.0f);
                world.loadScene(scene);
                world.frame(1.0f / 60.0f);
                check();
            }
        }
    }
    // A missing name fails the test but still yields an object, one without a picture, so the
    // remaining names and levels are checked too.
    engine::SceneObject& obj(std::string_view name) {
        engine::SceneObject* o = world.findAny(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : world.createObject("missing");
    }
};

TEST_F(LevelLayout, TheBannerAdLeavesTheResultsTitleAndButtonsClear) {
    eachLevel([&] {
        for (const char* name : {"FinishTitle", "FinishMenuButton", "FinishRetryButton", "FinishNextButton", "FreeDiamond"})
            EXPECT_FALSE(imageBox(obj(name)).overlaps(kBanner)) << name;
    });
}

TEST_F(LevelLayout, TheLevelUpCardStandsBesideTheResultsOnTheScreen) {
    eachLevel([&] {
        const Box card = imageBox(obj("LvlUpgraded"));
        EXPECT_FALSE(card.overlaps(imageBox(obj("FinishScreen"))));
        // The card's outer edge, whichever side it stands on: a centre at -10 with a half width of
        // 7 reaches 17, within 17.8.
        EXPECT_LE(std::abs(card.centre.x) + card.half.x, 35.6f / 2);
        EXPECT_LE(std::abs(card.centre.y) + card.half.y, 10.0f);
    });
}

TEST_F(LevelLayout, TheInLevelBannersStayClearOfTheStations) {
    eachLevel([&] {
        std::vector<Box> stations;
        world.forEachObject([&](engine::SceneObject& o) {
            // Stations still closed or hidden take no room here.
            if (!o.activeInHierarchy()) return;
            if (const auto* c = o.getComponent<engine::BoxCollider>()) {
                const engine::Vec2 scale = o.lossyScale();
                stations.push_back({o.position() + c->offset,
                                    {std::abs(c->size.x * scale.x) / 2, std::abs(c->size.y * scale.y) / 2}});
            }
        });
        // Guards against an empty pass: with no colliders found the loops below would check
        // nothing. It leaves only this round's check.
        ASSERT_GT(stations.size(), 5u);
        for (const char* banner : {"GoalGUI", "LevelUpNoticePicture"}) {
            const Box b = imageBox(obj(banner));
            for (const Box& s : stations)
                EXPECT_FALSE(b.overlaps(s)) << banner << " over the station at " << s.centre.x << "," << s.centre.y;
        }
    });
}

}  // namespace
