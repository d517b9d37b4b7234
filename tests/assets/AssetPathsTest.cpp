// Every picture a scene can show and every sound it can play exists in the built assets, in both
// languages, and every live
// label's text has its glyphs in the label's font: each registered scene is built with the
// language set and run for 40 seconds; every sprite path on its objects and templates is looked
// up in the assets manifest, and every label is checked against its real font. Every picture
// and sound a scene uses comes with the first screen's files or with the pack the scene waits
// for (a web page fetches the packs later: anything else would show as missing there).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>
#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/TtfTextService.h"
#include "engine/Ui.h"
#include "scenes/AssetPacks.h"
#include "scenes/Scenes.h"
#include "tests/support/TestWorld.h"

namespace {

std::set<std::string> manifest(const char* kind) {
    std::set<std::string> out;
    std::ifstream in(engine::assetFile("manifest.txt"));
    std::string k, path;
    while (in >> k >> path)
        if (k == kind) out.insert(path);
    return out;
}

// scenes/asset-packs.txt: "<pack> <path prefix>" lines; the pack of an assets-relative file.
struct PackRules {
    std::vector<std::pair<std::string, std::string>> rules;
    PackRules() {
        std::ifstream in(FK_ASSET_PACKS);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string pack, prefix;
            if (line.empty() || line[0] == '#' || !(words >> pack >> prefix)) continue;
            rules.emplace_back(pack, prefix);
        }
    }
    std::string packOf(const std::string& file) const {
        for (const auto& [pack, prefix] : rules)
            if (file.rfind(prefix, 0) == 0) return pack;
        return "";
    }
};

class AssetPaths : public fktest::WorldTest {
protected:
    // The sprite paths on every object and template of the current scene.
    std::set<std::string> spritesInScene() const {
        std::set<std::string> paths;
        world.forEachObjectAndTemplate([&](const engine::SceneObject& o) {
            if (auto* s = o.getComponent<engine::SpriteRenderer>(); s && !s->sprite.empty())
                paths.insert(s->sprite);
            if (auto* i = o.getComponent<engine::Image>(); i && !i->sprite.empty())
                paths.insert(i->sprite);
            if (auto* p = o.getComponent<engine::ParticleSystem>(); p && !p->sprite.empty())
                paths.insert(p->sprite);
        });
        return paths;
    }
};

TEST_F(AssetPaths, EverySceneShowsOnlyPicturesThatExistInBothLanguages) {
    const auto sprites = manifest("sprite");
    const auto sounds = manifest("sound");
    ASSERT_GT(sprites.size(), 100u) << "no assets manifest at " << engine::assetFile("manifest.txt");
    engine::TtfTextService fonts;
    const PackRules packs;
    ASSERT_FALSE(packs.rules.empty()) << "no pack rules at " << FK_ASSET_PACKS;
    registerGameScenes(world, nullptr);
    for (const char* language : {"Arabic", "English"}) {
        for (int number = 0; number <= 120; ++number) {
            if (!world.hasScene(number)) continue;
            prefs.deleteAll();
            prefs.setString("Language", language);
            prefs.setInt("HummusRestLevelLastUnlocked", 40);  // every station open
            prefs.setInt("MashawiRestLevelLastUnlocked", 40);
            world.loadScene(number);
            const std::string scene = world.sceneName();
            frames(60 * 40);  // long enough for moods, cooking and the level's end
            const std::string ownPack = assetPackOfScene(number);
            auto inReach = [&](const std::string& file) {
                const std::string pack = packs.packOf(file);
                return pack.empty() || pack == ownPack;
            };
            for (const auto& path : spritesInScene()) {
                EXPECT_TRUE(sprites.count(path)) << scene << " (" << language << ") shows " << path;
                EXPECT_TRUE(inReach(path + ".png") && inReach(engine::englishVariant(path) + ".png"))
                    << scene << " shows " << path << ", which comes with another scene's pack";
            }
            world.forEachObjectAndTemplate([&](const engine::SceneObject& o) {
                for (const auto& c : o.components())
                    if (auto* a = dynamic_cast<const engine::AudioSource*>(c.get())) {
                        EXPECT_TRUE(sounds.count(a->clip)) << scene << " " << o.name << " plays \"" << a->clip << "\"";
                        EXPECT_TRUE(inReach("sounds/" + a->clip + "."))
                            << scene << " plays " << a->clip << ", which comes with another scene's pack";
                    }
            });
            world.forEachObject([&](const engine::SceneObject& o) {
                const auto* t = o.getComponent<engine::Text>();
                if (t && o.activeInHierarchy())
                    EXPECT_TRUE(fonts.hasGlyphs(t->font, t->text()))
                        << scene << " (" << language << ") " << o.name << " \"" << t->text() << "\"";
            });
        }
    }
}

}  // namespace
