// The scene renderer, drawn into a small software canvas and read back pixel by pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/ReducedCopies.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/TtfTextService.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/host/Canvas.h"
#include "engine/MemoryPrefStore.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;
using Rgba = Canvas::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

// A scene drawn into 320x180 pixels: 9 pixels a world unit.
struct Scene {
    explicit Scene(TtfTextService& t, int w = 320, int h = 180)
        : text(t), canvas(w, h), renderer(canvas.renderer(), t) {}
    MemoryPrefStore prefs;
    TtfTextService& text;
    NullAudioDevice audio;
    World world{prefs, text, audio};
    Canvas canvas;
    Renderer renderer;

    SceneObject& object(Vec2 pos, int order = 0) {
        SceneObject& o = world.createObject("Obj" + std::to_string(++count));
        o.setPosition(pos);
        o.order = order;
        return o;
    }
    SpriteRenderer& sprite(const char* path, Vec2 pos, int order = 0) {
        return *object(pos, order).addComponent<SpriteRenderer>(path);
    }
    Image& rect(Vec2 pos, Vec2 size, Color c, int order = 0) {
        Image& img = *object(pos, order).addComponent<Image>("", size);
        img.color = c;
        return img;
    }
    Rgba at(Vec2 p) {
        const float ppu = static_cast<float>(canvas.height()) / Renderer::kViewHeight;
        return canvas.pixel(static_cast<int>((p.x + Renderer::kViewWidth / 2) * ppu),
                            static_cast<int>((Renderer::kViewHeight / 2 - p.y) * ppu));
    }
    int count = 0;
};

class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        originalAssets() = assetsDir();
        const fs::path dir = fs::temp_directory_path() / ("fk-render-" + std::to_string(getpid()));
        fs::create_directories(dir / "test");
        std::error_code ec;
        fs::create_directory_symlink(fs::path(originalAssets()) / "fonts", dir / "fonts", ec);
        setAssetsDir(dir.string());
        writeSolidPng("test/red", {1, 0, 0, 1});
        writeSolidPng("test/white", {1, 1, 1, 1});
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(assetsDir(), ec);
        setAssetsDir(originalAssets());
    }
    static std::string& originalAssets() {
        static std::string dir;
        return dir;
    }
    // A 100x100 picture of one colour: one world unit at its natural size.
    static void writeSolidPng(const std::string& path, Color c) {
        TtfTextService text;
        Scene s(text);
        Canvas canvas(100, 100);
        Renderer(canvas.renderer(), text).draw(s.world, {}, c);
        ASSERT_TRUE(canvas.savePng(spriteFile(path)));
    }

    TtfTextService text;
};

struct Probe {
    Vec2 at;
    Rgba expect;
};
struct SceneCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::vector<Probe> probes;
};

TEST_F(RendererTest, DrawsWhereAndInTheOrderItShould) {
    const std::vector<SceneCase> cases = {
        {"a sprite covers its natural size around its position",
         [](Scene& s) { s.sprite("test/red", {2, 3}); },
         {{{2, 3}, kRed}, {{2.4f, 3.4f}, kRed}, {{2.7f, 3}, kBlack}, {{-2, -3}, kBlack}}},
        {"size, scale and rotation",
         [](Scene& s) {
             SpriteRenderer& r = s.sprite("test/red", {0, 0});
             r.size = {4, 1};
             r.object().setLocalScale({1, 2});
             r.object().setRotation(90);
         },
         {{{0, 1.8f}, kRed}, {{0.8f, 0}, kRed}, {{1.2f, 0}, kBlack}, {{0, 2.2f}, kBlack}}},
        {"an offset moves the picture, not the object",
         [](Scene& s) { s.sprite("test/red", {2, 3}).offset = {-4, -1}; },
         {{{-2, 2}, kRed}, {{2, 3}, kBlack}}},
        {"a higher order draws on top, whatever the creation order",
         [](Scene& s) {
             s.sprite("test/white", {0, 0}, 1).color = {0, 0, 1, 1};
             s.sprite("test/red", {0, 0}, 0);
         },
         {{{0, 0}, kBlue}}},
        {"the same order: the later object on top",
         [](Scene& s) {
             s.sprite("test/red", {0, 0});
             s.sprite("test/white", {0, 0}).color = {0, 0, 1, 1};
         },
         {{{0, 0}, kBlue}}},
        {"a child draws over its parent even when made first",
         [](Scene& s) {
             SceneObject& child = s.object({0, 0});
             child.addComponent<SpriteRenderer>("test/red");
             SceneObject& parent = s.object({0, 0});
             parent.addComponent<SpriteRenderer>("test/white")->color = {0, 0, 1, 1};
             child.setParent(&parent);
         },
         {{{0, 0}, kRed}}},
        {"UI above world sprites, whatever their orders",
         [](Scene& s) {
             s.rect({0, 0}, {2, 2}, {0, 1, 0, 1}, -5);
             s.sprite("test/red", {0, 0}, 10);
         },
         {{{0, 0}, kGreen}}},
        {"particles draw beneath the UI, unless they are drawn with it by their order",
         [](Scene& s) {
             s.rect({-4, 0}, {3, 3}, {0, 1, 0, 1}, 0);
             s.rect({4, 0}, {3, 3}, {0, 1, 0, 1}, 0);
             for (const float x : {-4.0f, 4.0f}) {
                 auto& ps = *s.object({x, 0}, 1).addComponent<ParticleSystem>();
                 ps.sprite = "test/red";
                 ps.color = {1, 1, 1, 1};
                 ps.size = 2.0f;
                 ps.speed = 0.0f;
                 ps.rate = 0.0f;
                 ps.burst = 1;
                 ps.looping = false;
                 ps.drawWithUi = x > 0;
                 ps.play();
             }
             s.world.frame(0.001f);
         },
         {{{-4, 0}, kGreen}, {{4, 0}, kRed}}},
        {"a sprite drawn with the UI goes among it by its order; without the flag beneath it",
         [](Scene& s) {
             s.rect({-4, 0}, {3, 3}, {0, 1, 0, 1}, 3);
             s.sprite("test/red", {-4, 0}, 5).drawWithUi = true;
             s.rect({4, 0}, {3, 3}, {0, 0, 1, 1}, 8);
             s.sprite("test/red", {4, 0}, 5).drawWithUi = true;
             s.rect({0, 0}, {3, 3}, {0, 1, 0, 1}, 0);
             s.sprite("test/red", {0, 0}, 50);
         },
         {{{-4, 0}, kRed}, {{4, 0}, kBlue}, {{0, 0}, kGreen}}},
        {"inactive objects and templates are not drawn",
         [](Scene& s) {
             s.sprite("test/red", {0, 0}).object().setActive(false);
             s.world.createTemplate("T").addComponent<SpriteRenderer>("test/red");
         },
         {{{0, 0}, kBlack}}},
        {"tint and alpha",
         [](Scene& s) {
             s.sprite("test/white", {-3, 0}).color = {0, 1, 0, 1};
             s.sprite("test/white", {3, 0}).color = {1, 0, 0, 0.5f};
         },
         {{{-3, 0}, kGreen}, {{3, 0}, {128, 0, 0, 255}}}},
        {"horizontal fill keeps the left part",
         [](Scene& s) { s.rect({0, 0}, {4, 2}, {1, 1, 1, 1}).fillAmount = 0.5f; },
         {{{-1, 0}, kWhite}, {{1, 0}, kBlack}}},
        {"vertical fill keeps the bottom of a sprite",
         [](Scene& s) {
             Image& img = s.rect({0, 0}, {2, 4}, {1, 1, 1, 1});
             img.sprite = "test/red";
             img.fillMethod = FillMethod::Vertical;
             img.fillAmount = 0.5f;
         },
         {{{0, -1}, kRed}, {{0, 1}, kBlack}}},
        {"radial fill runs clockwise from the top",
         [](Scene& s) {
             Image& img = s.rect({0, 0}, {4, 4}, {1, 1, 1, 1});
             img.fillMethod = FillMethod::Radial;
             img.fillAmount = 0.25f;
         },
         {{{1, 1}, kWhite}, {{-1, 1}, kBlack}, {{1, -1}, kBlack}, {{-1, -1}, kBlack}}},
        {"a disabled button dims its image",
         [](Scene& s) {
             Image& img = s.rect({0, 0}, {2, 2}, {1, 1, 1, 1});
             img.object().addComponent<Button>(Vec2{2, 2})->interactable = false;
         },
         {{{0, 0}, {119, 119, 119, 255}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(text);
        c.build(s);
        s.renderer.draw(s.world);
        for (const auto& p : c.probes) {
            SCOPED_TRACE(testing::Message() << "at " << p.at.x << "," << p.at.y);
            const Rgba got = s.at(p.at);
            EXPECT_NEAR(got.r, p.expect.r, 2);
            EXPECT_NEAR(got.g, p.expect.g, 2);
            EXPECT_NEAR(got.b, p.expect.b, 2);
        }
    }
}

TEST_F(RendererTest, MissingSpriteLogsOnceAndShowsThePlaceholder) {
    // A file that is not there, and one whose header reads but whose pixels are cut short (its
    // texture is made before its pixels are read).
    {
        std::ifstream red(spriteFile("test/red"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(red)), std::istreambuf_iterator<char>());
        std::ofstream(spriteFile("test/cut"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    for (const char* path : {"test/nope", "test/cut"}) {
        SCOPED_TRACE(path);
        // Large enough that each checker cell is several pixels, also once smoothly scaled.
        Scene s(text, 1920, 1080);
        s.sprite(path, {-3, 0});
        s.sprite(path, {3, 0});
        takeRecentLogLines();
        s.renderer.draw(s.world);
        s.renderer.draw(s.world);
        const auto log = takeRecentLogLines();
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string("sprite: missing ") + path), 1);
        // The 0.64-unit checker starts magenta in its top-left cell.
        EXPECT_EQ(s.at({-3.2f, 0.2f}), (Rgba{255, 0, 255, 255}));
        EXPECT_EQ(s.at({2.8f, 0.2f}), (Rgba{255, 0, 255, 255}));
    }
}

TEST_F(RendererTest, ACopyMadeAtTheHeldSizeIsDrawnUnlessItIsMissingOrStale) {
    // Each case draws a red picture smaller than its file; its copy (blue, to tell them apart)
    // is listed at the size it is held at.
    writeSolidPng("test/blue", {0, 0, 1, 1});
    enum class Copy { Made, Missing, Stale, NotAPng, NotListed };
    struct Case {
        const char* path;
        Copy copy;
        Rgba drawn;
        const char* logged;  // the start of the log line, or nullptr
    } cases[] = {
        {"test/copyMade", Copy::Made, kBlue, nullptr},
        {"test/copyMissing", Copy::Missing, kRed, "sprite: test/copyMissing has no copy at "},
        {"test/copyStale", Copy::Stale, kRed, "sprite: test/copyStale's copy at "},
        {"test/copyNotPng", Copy::NotAPng, kRed, "sprite: cannot read "},
        {"test/copyNotListed", Copy::NotListed, kRed, nullptr},
    };
    const fs::path index = fs::path(assetsDir()) / kHeldCopiesDir / "index.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeSolidPng(c.path, {1, 0, 0, 1});
        Scene s(text);
        s.sprite(c.path, {0, 0});
        s.renderer.draw(s.world);
        const SpriteTexture held = s.renderer.sprites().get(c.path);
        ASSERT_TRUE(held.reduced());
        const std::string copy = assetFile(heldCopyRelative(c.path, held.width, held.height));
        std::string why;
        if (c.copy == Copy::NotAPng) {
            fs::create_directories(fs::path(copy).parent_path());
            std::ofstream(copy) << "not a picture";
        } else if (c.copy != Copy::Missing) {
            ASSERT_TRUE(makeHeldCopy(c.path, spriteFile("test/blue"), copy, held.width, held.height, why)) << why;
        }
        const FileStamp stamp = *fileStamp(spriteFile(c.path));
        fs::create_directories(index.parent_path());
        std::ofstream listed(index);
        if (c.copy != Copy::NotListed)
            listed << c.path << " " << held.width << " " << held.height << " " << stamp.bytes << " "
                   << stamp.stamp + (c.copy == Copy::Stale ? 1 : 0) << "\n";
        listed.close();
        forgetHeldCopies();
        s.renderer.sprites().clearUseMarks();
        s.renderer.sprites().evictUnused();
        takeRecentLogLines();
        s.renderer.draw(s.world);
        EXPECT_EQ(s.at({0.1f, -0.1f}), c.drawn);
        const auto log = takeRecentLogLines();
        const auto said = std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return c.logged && line.rfind(c.logged, 0) == 0;
        });
        EXPECT_EQ(said, c.logged ? 1 : 0) << (log.empty() ? "" : log.front());
        fs::remove(index);
    }
    forgetHeldCopies();
}

TEST_F(RendererTest, LabelsDrawAroundTheirPositionInTheirColour) {
    Scene s(text);
    Text& t = *s.object({-8, 2}).addComponent<Text>("HHHH HHHH", 1.5f);
    t.color = {1, 1, 0, 1};
    t.width = 6;
    s.renderer.draw(s.world);
    // Two lines of four H: yellow ink near the object and nowhere far from it.
    int near = 0, far = 0;
    for (float y = -4; y <= 8; y += 0.1f)
        for (float x = -17; x <= 17; x += 0.1f) {
            const Rgba p = s.at({x, y});
            if (p.r < 200 || p.g < 200 || p.b > 60) continue;
            (std::abs(x + 8) < 3 && std::abs(y - 2) < 1.6f ? near : far)++;
        }
    EXPECT_EQ(t.lineCount(), 2);
    EXPECT_GT(near, 50);
    EXPECT_EQ(far, 0);
}

// The vertical extent of a yellow label's ink, in world units: {lowest, highest}.
std::pair<float, float> inkRows(Scene& s) {
    float low = 100, high = -100;
    for (float y = -9; y <= 9; y += 0.05f)
        for (float x = -17; x <= 17; x += 0.1f) {
            const Rgba p = s.at({x, y});
            if (p.r < 200 || p.g < 200 || p.b > 60) continue;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    return {low, high};
}

// A text ending in a line-feed (as fixed Arabic labels do) sits where it would without it;
// the line spacing spreads the lines around the label's position.
TEST_F(RendererTest, LabelLinesCentreWithoutTrailingEmptyLinesAndFollowTheSpacing) {
    auto extent = [&](const char* words, float spacing) {
        Scene s(text);
        Text& t = *s.object({0, 0}).addComponent<Text>(words, 1.0f);
        t.color = {1, 1, 0, 1};
        t.lineSpacing = spacing;
        s.renderer.draw(s.world);
        return inkRows(s);
    };
    const auto one = extent("HHHH", 1.0f);
    const auto trailing = extent("HHHH\n", 1.0f);
    EXPECT_NEAR(trailing.first, one.first, 0.06f);
    EXPECT_NEAR(trailing.second, one.second, 0.06f);
    const auto tight = extent("HHHH\nHHHH", 1.0f);
    const auto wide = extent("HHHH\nHHHH", 2.0f);
    EXPECT_NEAR((wide.second - wide.first) - (tight.second - tight.first), 1.0f, 0.1f);
    EXPECT_NEAR(wide.first + wide.second, tight.first + tight.second, 0.1f);  // same centre
}

TEST_F(RendererTest, SavesThePng) {
    Scene s(text);
    s.sprite("test/red", {0, 0});
    s.renderer.draw(s.world);
    const std::string file = assetsDir() + "/shot.png";
    EXPECT_TRUE(s.canvas.savePng(file));
    EXPECT_GT(fs::file_size(file), 0u);
    takeRecentLogLines();
    EXPECT_FALSE(s.canvas.savePng(assetsDir() + "/no/such/dir/shot.png"));
    EXPECT_EQ(takeRecentLogLines().size(), 1u);
}

}  // namespace

TEST_F(RendererTest, PicturesOnlyTheOldSceneShowedAreLetGoAfterASceneChange) {
    Scene s(text);
    s.sprite("test/red", {-3, 0});
    s.sprite("test/white", {3, 0});
    s.renderer.draw(s.world);
    EXPECT_EQ(s.renderer.sprites().size(), 2u);
    s.world.loadSceneWith(7, "Next", [](World& w) {
        w.createObject("only").addComponent<SpriteRenderer>("test/white");
    });
    s.renderer.draw(s.world);
    EXPECT_EQ(s.renderer.sprites().size(), 1u);
    EXPECT_EQ(s.at({0.2f, 0.2f}), (Rgba{255, 255, 255, 255}));
    s.renderer.draw(s.world);  // and the kept one still draws
    EXPECT_EQ(s.at({0.2f, 0.2f}), (Rgba{255, 255, 255, 255}));
}

// A renderer told to hold only what it shows (a headless run's screenshots) lets a picture go
// as soon as a frame of the same scene stops showing it, with the copies prepared from it; one
// shown again comes back at the size it was held at, so it draws as it did. Without the setting
// the scene keeps its pictures until the next scene.
TEST_F(RendererTest, PicturesNoLongerShownAreLetGoWhenOnlyShownOnesAreHeld) {
    {
        Scene paint(text, 400, 400);
        paint.rect({-Renderer::kViewWidth / 4, 0}, {Renderer::kViewWidth / 2, Renderer::kViewHeight}, {1, 0, 0, 1});
        paint.rect({Renderer::kViewWidth / 4, 0}, {Renderer::kViewWidth / 2, Renderer::kViewHeight}, {0, 0, 1, 1});
        paint.renderer.draw(paint.world);
        ASSERT_TRUE(paint.canvas.savePng(spriteFile("test/halves")));
    }
    for (const bool onlyShown : {true, false}) {
        SCOPED_TRACE(onlyShown);
        Scene s(text);
        s.renderer.setHoldsOnlyShownPictures(onlyShown);
        SpriteRenderer& halves = s.sprite("test/halves", {-4, 0});
        halves.size = {10, 10};
        SpriteRenderer& red = s.sprite("test/red", {6, 0});
        red.size = {1.5f, 1.5f};
        red.flipX = true;  // mirrored: drawn from a prepared copy from its second frame
        s.renderer.draw(s.world);
        const int heldBig = s.renderer.sprites().get("test/halves").width;
        ASSERT_GE(heldBig, 90);
        s.renderer.draw(s.world);
        EXPECT_EQ(s.at({6, 0}), kRed);

        // A page left: the halves and the red square are not shown; a white square is, in the
        // red one's place and size (its texture may take the red one's address).
        halves.object().setActive(false);
        red.object().setActive(false);
        SpriteRenderer& white = s.sprite("test/white", {6, 0});
        white.size = {1.5f, 1.5f};
        white.flipX = true;
        for (int frame = 0; frame < 2; ++frame) {
            s.renderer.draw(s.world);
            EXPECT_EQ(s.at({6, 0}), kWhite) << frame;
            EXPECT_EQ(s.at({-4, 0}), kBlack) << frame;
        }
        EXPECT_EQ(s.renderer.sprites().size(), onlyShown ? 1u : 3u);

        // Shown again, now drawn smaller: held as before it went, drawn the same.
        halves.object().setActive(true);
        halves.size = {2, 2};
        s.renderer.draw(s.world);
        EXPECT_EQ(s.renderer.sprites().get("test/halves").width, heldBig);
        EXPECT_EQ(s.at({-4.5f, 0}), kRed);
        EXPECT_EQ(s.at({-3.5f, 0}), kBlue);
        EXPECT_EQ(s.at({6, 0}), kWhite);
    }
}

TEST_F(RendererTest, SeeThroughTintedPicturesShowOnTheirFirstDraw) {
    // Full screen at full size: the software renderer once dropped a dim stretched this far.
    Scene s(text, 1920, 1080);
    s.sprite("test/white", {0, 0}).size = {6, 6};
    s.rect({0, 0}, {Renderer::kViewWidth + 0.1f, Renderer::kViewHeight}, {0, 0, 0, 0.5f}, 1);  // a hair wider than the view
    auto& red = s.sprite("test/red", {5, 0}, 2);
    red.color = {1, 1, 1, 0.5f};
    red.size = {2, 2};
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        s.renderer.draw(s.world);
        const Rgba dim = s.at({0.2f, 0.2f});
        EXPECT_NEAR(dim.r, 128, 3) << "a half-black dim over white is grey";
        const Rgba halfRed = s.at({5.2f, 0.2f});
        EXPECT_NEAR(halfRed.r, 64, 3);  // a world sprite, so under the UI dim: half of half red
        EXPECT_LT(halfRed.g, 5);
    }
}

TEST_F(RendererTest, AFullViewPictureLaidOutAHairWiderFillsTheViewExactly) {
    // A 1920x1080 picture whose first column is red and last blue, laid out 35.6 units wide
    // (a pixel or two wider than the view): every column shows, the edge ones on the view's
    // edges. In a smaller view it is held at the view's size (a plain copy, no scaling each
    // frame), the edge columns averaged into the edge pixels.
    {
        Scene paint(text, 1920, 1080);
        const float px = 1.0f / 54.0f, half = Renderer::kViewWidth / 2;
        paint.rect({-half + px / 2, 0}, {px, Renderer::kViewHeight}, {1, 0, 0, 1});
        paint.rect({half - px / 2, 0}, {px, Renderer::kViewHeight}, {0, 0, 1, 1});
        paint.renderer.draw(paint.world, {}, {1, 1, 1, 1});
        ASSERT_TRUE(paint.canvas.savePng(spriteFile("test/edges")));
    }
    struct View {
        int w, h;
        Rgba left, right;
    };
    for (const View v : {View{1920, 1080, kRed, kBlue}, View{1280, 720, {255, 85, 85, 255}, {85, 85, 255, 255}}}) {
        SCOPED_TRACE(v.w);
        Scene s(text, v.w, v.h);
        s.sprite("test/edges", {0, 0}).size = {35.6f, Renderer::kViewHeight};
        for (int frame = 0; frame < 3; ++frame) {  // drawn directly, then from a prepared copy
            SCOPED_TRACE(frame);
            s.renderer.draw(s.world);
            auto near = [](Rgba got, Rgba want) {
                return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
            };
            const int y = v.h / 2;
            EXPECT_TRUE(near(s.canvas.pixel(0, y), v.left));
            EXPECT_EQ(s.canvas.pixel(1, y), kWhite);
            EXPECT_EQ(s.canvas.pixel(v.w - 2, y), kWhite);
            EXPECT_TRUE(near(s.canvas.pixel(v.w - 1, y), v.right));
        }
        const SpriteTexture& held = s.renderer.sprites().get("test/edges");
        EXPECT_EQ(held.width, v.w);
        EXPECT_EQ(held.height, v.h);
    }
}

// A frame that a full-view opaque fill or picture covers is not cleared first; every other frame
// is, so nothing of the frame before shows through or beside what is drawn.
TEST_F(RendererTest, TheViewIsClearedUnderWhateverDoesNotCoverItOpaquely) {
    const Color green{0, 1, 0, 1};
    struct Case {
        const char* name;
        std::function<void(Image&)> change;  // made to the full-view red fill after the first frame
        Rgba centre, corner;
    };
    const std::vector<Case> cases = {
        {"still covering", [](Image&) {}, kRed, kRed},
        {"see-through", [](Image& i) { i.color = {1, 0, 0, 0.5f}; }, {128, 128, 0, 255}, {128, 128, 0, 255}},
        {"shrunk", [](Image& i) { i.size = {4, 4}; }, kRed, kGreen},
        {"filled halfway", [](Image& i) { i.fillAmount = 0.5f; }, kRed, kGreen},
        {"turned", [](Image& i) { i.object().setRotation(10); }, kRed, kGreen},
        {"hidden", [](Image& i) { i.enabled = false; }, kGreen, kGreen},
    };
    for (const char* picture : {"", "test/red"})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + picture);
        Scene s(text);
        Image& fill = s.rect({0, 0}, {Renderer::kViewWidth + 0.1f, Renderer::kViewHeight + 0.1f}, {1, 0, 0, 1});
        fill.sprite = picture;
        for (int frame = 0; frame < 3; ++frame) s.renderer.draw(s.world, {}, green);  // drawn directly, then prepared
        c.change(fill);
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            s.renderer.draw(s.world, {}, green);
            const Rgba centre = s.at({-0.5f, 0}), corner = s.at({17, -9.5f});
            EXPECT_NEAR(centre.r, c.centre.r, 2);
            EXPECT_NEAR(centre.g, c.centre.g, 2);
            EXPECT_NEAR(corner.r, c.corner.r, 2);
            EXPECT_NEAR(corner.g, c.corner.g, 2);
        }
    }
}

// Only a picture's visible part is blended: its transparent margins leave what is under them,
// and its visible middle lands where the whole picture would have put it, however it is drawn.
TEST_F(RendererTest, APictureWithTransparentMarginsShowsItsMiddleInPlace) {
    {
        Scene paint(text, 100, 100);  // transparent, a red square of 40 pixels in the middle
        paint.rect({0, 0}, {Renderer::kViewWidth * 0.4f, Renderer::kViewHeight * 0.4f}, {1, 0, 0, 1});
        paint.renderer.draw(paint.world, {}, {0, 0, 0, 0});
        ASSERT_TRUE(paint.canvas.savePng(spriteFile("test/framed")));
    }
    struct Case {
        const char* name;
        std::function<void(Scene&)> build;  // the 10-unit picture, its middle 4 units red
        std::vector<Probe> probes;
    };
    const Rgba halfRed{128, 128, 0, 255};
    const std::vector<Case> cases = {
        {"at its place", [](Scene& s) { s.sprite("test/framed", {5, 2}).size = {10, 10}; },
         {{{5, 2}, kRed}, {{6.8f, 3.8f}, kRed}, {{3.2f, 0.2f}, kRed}, {{7.5f, 2}, kGreen}, {{5, -0.5f}, kGreen}}},
        {"drawn larger than held",
         [](Scene& s) {
             s.sprite("test/framed", {0, 0}).size = {10, 10};
             s.sprite("test/framed", {-10, 0}).size = {15, 15};
         },
         {{{-10, 0}, kRed}, {{-12.8f, 2.8f}, kRed}, {{-10, 3.4f}, kGreen}, {{0, 0}, kRed}}},
        {"tinted see-through",
         [](Scene& s) {
             auto& r = s.sprite("test/framed", {0, 0});
             r.size = {10, 10};
             r.color = {1, 1, 1, 0.5f};
         },
         {{{0, 0}, halfRed}, {{1.8f, -1.8f}, halfRed}, {{2.5f, 0}, kGreen}}},
        {"mirrored", [](Scene& s) { auto& r = s.sprite("test/framed", {0, 0}); r.size = {10, 10}; r.flipX = true; },
         {{{1.8f, 0}, kRed}, {{-1.8f, 0}, kRed}, {{2.5f, 0}, kGreen}, {{-2.5f, 0}, kGreen}}},
        {"filled halfway from the left",
         [](Scene& s) {
             Image& i = s.rect({0, 0}, {10, 10}, {1, 1, 1, 1});
             i.sprite = "test/framed";
             i.fillAmount = 0.5f;
         },
         {{{-1.5f, 0}, kRed}, {{-1.5f, 1.8f}, kRed}, {{0.5f, 0}, kGreen}, {{-2.5f, 0}, kGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(text);
        c.build(s);
        for (int frame = 0; frame < 3; ++frame) {  // drawn directly, then from prepared copies
            SCOPED_TRACE(frame);
            s.renderer.draw(s.world, {}, {0, 1, 0, 1});
            for (const Probe& p : c.probes) {
                const Rgba got = s.at(p.at);
                EXPECT_NEAR(got.r, p.expect.r, 3) << p.at.x << "," << p.at.y;
                EXPECT_NEAR(got.g, p.expect.g, 3) << p.at.x << "," << p.at.y;
            }
        }
    }
}

TEST_F(RendererTest, PicturesAreHeldAtTheSizeDrawnAndDecodedAgainWhenDrawnLarger) {
    // 400x400: the left half red, the right half blue.
    {
        Scene paint(text, 400, 400);
        paint.rect({-Renderer::kViewWidth / 4, 0}, {Renderer::kViewWidth / 2, Renderer::kViewHeight}, {1, 0, 0, 1});
        paint.rect({Renderer::kViewWidth / 4, 0}, {Renderer::kViewWidth / 2, Renderer::kViewHeight}, {0, 0, 1, 1});
        paint.renderer.draw(paint.world);
        ASSERT_TRUE(paint.canvas.savePng(spriteFile("test/halves")));
    }
    auto expectHalves = [](Scene& s, float halfWidth) {
        EXPECT_EQ(s.at({-halfWidth * 0.8f, 0}), kRed);
        EXPECT_EQ(s.at({-0.2f, 0}), kRed);
        EXPECT_EQ(s.at({0.2f, 0}), kBlue);
        EXPECT_EQ(s.at({halfWidth * 0.8f, 0}), kBlue);
        EXPECT_EQ(s.at({halfWidth * 1.2f, 0}), kBlack);
    };
    Scene s(text);  // 9 pixels a unit
    SpriteRenderer& sprite = s.sprite("test/halves", {0, 0});
    sprite.size = {2, 2};
    s.renderer.draw(s.world);
    const SpriteTexture& held = s.renderer.sprites().get("test/halves");
    EXPECT_EQ(held.width, 18);
    EXPECT_EQ(held.height, 18);
    EXPECT_EQ(held.naturalSize().x, 4.0f);  // still the file's
    expectHalves(s, 1.0f);

    // Drawn larger (a pop-up growing, a screenshot): decoded again before that very frame is
    // drawn, at least at the share of the file this view's height is of the art's 1080 (67).
    struct Step {
        float side;  // units
        int minHeld, maxHeld;
    };
    for (const Step& step : {Step{2.5f, 67, 67}, Step{10.0f, 90, 399}}) {
        SCOPED_TRACE(step.side);
        sprite.size = {step.side, step.side};
        s.renderer.draw(s.world);
        const SpriteTexture& grown = s.renderer.sprites().get("test/halves");
        EXPECT_GE(grown.width, step.minHeld);
        EXPECT_LE(grown.width, step.maxHeld);
        expectHalves(s, step.side / 2);
    }

    // At its own size (not known before it loads): the share of the file's pixels that this
    // 180-pixel view is of the 1080 the art is made for.
    Scene natural(text);
    natural.sprite("test/halves", {0, 0});
    natural.renderer.draw(natural.world);
    EXPECT_EQ(natural.renderer.sprites().get("test/halves").width, 67);
    expectHalves(natural, 2.0f);
}

namespace {
// The first pixel where two canvases differ, or {-1, -1}.
std::pair<int, int> firstDifference(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y))) return {x, y};
    return {-1, -1};
}
}  // namespace

// A renderer that draws only what changed since its last frame (its canvas keeps the pixels)
// against one that draws every frame whole, over random frames: pictures opaque, see-through and
// with transparent margins move (by whole and by part pixels), appear, go, change colour,
// alpha, size, order, turn and mirror; fills fill part way and round; labels change; particles
// fly; gauges tick and a turned box creeps by less than a pixel a frame; now and then the
// background or the view changes. After every frame the two canvases
// are the same pixel for pixel.
TEST_F(RendererTest, DrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingEverything) {
    writeSolidPng("test/glass", {0, 1, 0, 0.5f});
    {
        Scene paint(text, 100, 100);
        paint.rect({0, 0}, {6, 4}, {0, 0, 1, 1});  // a blue middle in a transparent margin
        paint.renderer.draw(paint.world, {}, {0, 0, 0, 0});
        ASSERT_TRUE(paint.canvas.savePng(spriteFile("test/margin")));
    }
    const char* pictures[] = {"test/red", "test/white", "test/glass", "test/margin"};
    const char* words[] = {"Gold 120", "Gold\n125\n7", "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E", ""};
    int partlyDrawn = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        Scene s(text);
        Canvas kept(s.canvas.width(), s.canvas.height());
        Renderer damaged(kept.renderer(), text);
        damaged.setKeepsPixels(true);

        auto& bg = s.sprite("test/white", {0, 0}, -10);
        bg.size = {35.6f, Renderer::kViewHeight};
        bg.color = {0.3f, 0.5f, 0.7f, 1};
        std::vector<SceneObject*> things;
        auto addThing = [&] {
            const Vec2 at{uniform(-18, 18), uniform(-10, 10)};
            SceneObject* o = nullptr;
            switch (pick(4)) {
                case 0: case 1: o = &s.sprite(pictures[pick(4)], at, pick(4)).object(); break;
                case 2: {
                    Image& img = s.rect(at, {uniform(0.5f, 5), uniform(0.5f, 4)}, {1, 0.6f, 0.2f, pick(2) ? 1.0f : 0.6f}, pick(4));
                    if (pick(2)) img.sprite = pictures[pick(4)];
                    o = &img.object();
                    break;
                }
                default:
                    o = &s.object(at, pick(4));
                    o->addComponent<Text>(words[pick(3)], 0.8f)->color = {1, 1, 0.4f, 1};
                    if (pick(2)) o->addComponent<SpriteRenderer>(pictures[pick(4)]);  // under its label
                    break;
            }
            things.push_back(o);
        };
        for (int i = 0; i < 24; ++i) addThing();
        // Gauges that tick by less than a pixel a frame, one of them drifting, and a turned
        // plain box creeping along (drawn as triangles).
        std::vector<Image*> gauges;
        for (const char* picture : {"test/white", ""}) {
            Image& g = s.rect({picture[0] ? -6.0f : 6.0f, 5}, {4, 3}, {0.2f, 0.9f, 0.4f, picture[0] ? 1.0f : 0.7f}, 3);
            g.sprite = picture;
            g.fillMethod = FillMethod::Radial;
            g.fillAmount = 0.97f;
            gauges.push_back(&g);
        }
        Image& creeping = s.rect({0, 6}, {3, 1}, {0.9f, 0.2f, 0.9f, 0.8f}, 3);
        creeping.object().setRotation(20);
        auto* smoke = s.object({4, -4}, 2).addComponent<ParticleSystem>();
        smoke->rate = 30;
        smoke->play();

        Color background{0, 0, 0, 1};
        Renderer::Viewport view{};
        for (int frame = 0; frame < 90; ++frame) {
            SCOPED_TRACE(frame);
            for (int changes = pick(4); changes > 0 && !things.empty(); --changes) {
                const size_t k = static_cast<size_t>(pick(static_cast<int>(things.size())));
                SceneObject& o = *things[k];
                const Drawables& d = o.drawables();
                switch (pick(12)) {
                    case 0: o.setPosition(o.position() + Vec2{static_cast<float>(pick(3) - 1), 0.5f}); break;
                    case 1: o.setPosition(o.position() + Vec2{uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f)}); break;
                    case 2: o.setActive(!o.activeSelf()); break;
                    case 3: o.order = pick(5); break;
                    case 4: o.setRotation(pick(2) ? 0.0f : uniform(-40, 40)); break;
                    case 5: o.setLocalScale({pick(3) ? 1.0f : -1.0f, uniform(0.6f, 1.6f)}); break;
                    case 6:
                        if (d.sprite) d.sprite->color.a = pick(3) * 0.5f;
                        if (d.image) d.image->color = {uniform(0, 1), 1, 1, pick(2) ? 1.0f : 0.5f};
                        if (d.text) d.text->color.a = pick(2) ? 1.0f : 0.4f;
                        break;
                    case 7:
                        if (d.sprite) d.sprite->flipX = !d.sprite->flipX;
                        if (d.image) {
                            d.image->fillAmount = uniform(0, 1);
                            d.image->fillMethod = pick(2) ? FillMethod::Radial : FillMethod::Horizontal;
                        }
                        if (d.text) d.text->setText(words[pick(4)]);
                        break;
                    case 8:
                        s.world.destroy(o);
                        things.erase(things.begin() + static_cast<long>(k));
                        break;
                    case 9: addThing(); break;
                    case 10:
                        if (d.sprite) d.sprite->sprite = pictures[pick(4)];
                        break;
                    default:
                        if (pick(8) == 0) bg.enabled = !bg.enabled;
                        if (pick(12) == 0) background = {uniform(0, 1), 0, 0, 1};
                        if (pick(20) == 0) view = pick(2) ? Renderer::Viewport{} : Renderer::Viewport{10, 8, 288, 162};
                        break;
                }
            }
            for (Image* g : gauges) g->fillAmount = std::max(0.0f, g->fillAmount - 0.0021f);
            gauges[0]->object().setPosition(gauges[0]->object().position() + Vec2{0.013f, 0.007f});
            creeping.object().setPosition(creeping.object().position() + Vec2{0.011f, -0.004f});
            s.world.frame(1.0f / 60.0f);
            s.renderer.draw(s.world, view, background);
            damaged.draw(s.world, view, background);
            if (damaged.lastDrawnShare() < 1.0f) ++partlyDrawn;
            const auto [x, y] = firstDifference(s.canvas, kept);
            ASSERT_EQ(x, -1) << "first different pixel at " << x << "," << y;
        }
    }
    EXPECT_GT(partlyDrawn, 100) << "most frames should have been drawn in part";
}

// What the canvas shows outside the changed parts stays as it was; once the renderer is told
// the pixels are lost, the next frame draws them all.
TEST_F(RendererTest, AKeptCanvasIsDrawnAgainOnlyWhereTheFrameChangedUntilItsPixelsAreLost) {
    Scene s(text);
    s.renderer.setKeepsPixels(true);
    SpriteRenderer& moving = s.sprite("test/red", {-10, 0});
    s.sprite("test/white", {10, 0});
    for (int frame = 0; frame < 3; ++frame) s.renderer.draw(s.world);
    // A stray mark far from anything that changes, as something else drawing there would leave.
    Scene nothing(text);
    Renderer(s.canvas.renderer(), text).draw(nothing.world, {300, 10, 16, 9}, {0, 0, 1, 1});
    moving.object().setPosition({-8, 0});
    s.renderer.draw(s.world);
    EXPECT_LT(s.renderer.lastDrawnShare(), 0.1f);
    EXPECT_EQ(s.canvas.pixel(301, 11), kBlue);
    EXPECT_EQ(s.at({-8, 0}), kRed);
    EXPECT_EQ(s.at({-10.3f, 0}), kBlack) << "where it was is cleared";
    EXPECT_EQ(s.at({10, 0}), kWhite);
    s.renderer.forgetPixels();
    s.renderer.draw(s.world);
    EXPECT_EQ(s.renderer.lastDrawnShare(), 1.0f);
    EXPECT_EQ(s.canvas.pixel(301, 11), kBlack);
}

// A picture turned the same way frame after frame is drawn from a copy turned once from its
// second frame on (its first is drawn directly): both give the same pixels, whatever the angle,
// size, mirroring, tint, part filled and place between pixels.
TEST_F(RendererTest, APictureTurnedFromItsPreparedCopyLooksAsWhenTurnedDirectly) {
    writeSolidPng("test/glass", {0, 1, 0, 0.5f});
    {
        Scene paint(text, 100, 100);
        paint.rect({0, 0}, {6, 4}, {0, 0, 1, 1});
        paint.renderer.draw(paint.world, {}, {0, 0, 0, 0});
        ASSERT_TRUE(paint.canvas.savePng(spriteFile("test/margin")));
    }
    Scene s(text, 640, 360);
    s.sprite("test/white", {0, 0}, -1).size = {35.6f, Renderer::kViewHeight};
    struct Turn {
        const char* picture;
        Vec2 at;
        float angle;
        Vec2 size;
        bool flip;
        Color tint;
    };
    const Turn turns[] = {
        {"test/margin", {-12, 5}, 10, {0, 0}, false, {1, 1, 1, 1}},
        {"test/margin", {-6.13f, 5.07f}, 25, {2.3f, 5.1f}, true, {1, 1, 1, 1}},
        {"test/glass", {0.21f, 4.5f}, -33, {3, 1.5f}, false, {1, 0.5f, 0.5f, 0.8f}},
        {"test/red", {6, 5.5f}, 90, {1.7f, 2.9f}, false, {1, 1, 1, 0.6f}},
        {"test/red", {12.4f, 4.9f}, 181, {4.1f, 0.9f}, true, {0.2f, 1, 1, 1}},
        {"test/margin", {-17.2f, -9.6f}, 45, {3, 3}, false, {1, 1, 1, 1}},  // partly off the view
    };
    for (const Turn& t : turns) {
        SpriteRenderer& r = s.sprite(t.picture, t.at, 1);
        r.size = t.size;
        r.flipX = t.flip;
        r.color = t.tint;
        r.object().setRotation(t.angle);
    }
    Image& gauge = s.rect({0, -5}, {5, 3}, {1, 1, 1, 0.9f}, 2);
    gauge.sprite = "test/margin";
    gauge.fillAmount = 0.6f;
    gauge.object().setRotation(15);
    s.renderer.draw(s.world);
    std::vector<Rgba> direct;
    for (int y = 0; y < s.canvas.height(); ++y)
        for (int x = 0; x < s.canvas.width(); ++x) direct.push_back(s.canvas.pixel(x, y));
    for (int frame = 1; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        s.renderer.draw(s.world);
        size_t i = 0, differ = 0;
        for (int y = 0; y < s.canvas.height(); ++y)
            for (int x = 0; x < s.canvas.width(); ++x, ++i)
                if (!(s.canvas.pixel(x, y) == direct[i]) && differ++ == 0)
                    ADD_FAILURE() << "first different pixel at " << x << "," << y;
        EXPECT_EQ(differ, 0u);
    }
}
