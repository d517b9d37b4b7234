/*
 * Builds the demo scene from small helpers that create an object, attach its components and place
 * it. `label` and `button` are the shared building blocks, and the `add` functions combine them
 * with the demo behaviours. References between objects are set once both ends exist. Object names
 * are fixed strings, because scripts address the objects by name.
 */
#include "tests/demo/DemoScene.h"

#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "tests/demo/DemoClickCounter.h"
#include "tests/demo/DemoDelayedShow.h"
#include "tests/demo/DemoPointerCounter.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::World;

namespace {

// The camera shows 20 units of height at 16:9.
constexpr Vec2 kScreen{35.5556f, 20.0f};

SceneObject& label(World& world, std::string name, std::string text, float size, Vec2 at,
                   SceneObject* parent = nullptr) {
    SceneObject& o = world.createObject(std::move(name), parent);
    o.addComponent<engine::Text>(std::move(text), size);
    o.setPosition(at);
    o.order = 20;
    return o;
}

// The image has no sprite name and shows as a plain coloured area; image and button share `kSize`,
// so the clickable area matches the visible one.
SceneObject& button(World& world, std::string name, std::string caption, Vec2 at, Color color) {
    constexpr Vec2 kSize{7.0f, 2.0f};
    SceneObject& o = world.createObject(std::move(name));
    o.addComponent<engine::Image>("", kSize)->color = color;
    o.addComponent<engine::Button>(kSize);
    o.setPosition(at);
    o.order = 10;
    label(world, o.name + "Label", std::move(caption), 0.8f, at, &o);
    return o;
}

// The size is the full view, 20 * 16 / 9 = 35.5556 wide, and -100 is the lowest order in the
// scene.
void addBackground(World& world) {
    SceneObject& o = world.createObject("DemoBackground");
    o.addComponent<engine::SpriteRenderer>("Menu/Background", kScreen);
    o.order = -100;
}

void addPointerBox(World& world) {
    SceneObject& o = world.createObject("DemoBox");
    o.addComponent<engine::SpriteRenderer>("Customers/Default", Vec2{3.0f, 3.0f});
    o.addComponent<engine::BoxCollider>(Vec2{3.0f, 3.0f});
    o.addComponent<DemoPointerCounter>();
    o.setPosition({-8.0f, 0.0f});
    o.order = 1;
}

void addButtons(World& world) {
    SceneObject& clicker = button(world, "DemoButton", "Clicks: 0", {8.0f, -3.0f}, {0.2f, 0.6f, 0.3f, 1});
    // `button` creates its caption as the first child, so child(0) is the text that the counter
    // rewrites.
    clicker.addComponent<DemoClickCounter>()->label = clicker.child(0)->ref();
    SceneObject& locked = button(world, "DemoLockedButton", "Locked", {8.0f, -6.0f}, Color::grey());
    locked.getComponent<engine::Button>()->interactable = false;
}

void addSparkles(World& world) {
    SceneObject& o = world.createObject("DemoSparkles");
    auto* sparkles = o.addComponent<engine::ParticleSystem>();
    sparkles->color = {1.0f, 0.8f, 0.2f, 0.9f};
    sparkles->rate = 40.0f;
    sparkles->speed = 3.0f;
    sparkles->size = 0.6f;
    sparkles->spread = 60.0f;
    sparkles->play();
    o.setPosition({0.0f, -6.0f});
    o.order = 5;
}

void addDelayedBanner(World& world) {
    SceneObject& banner = label(world, "DemoBanner", "Shown after one second", 0.8f, {0.0f, 5.5f});
    // The banner starts hidden, and the timer sits on an object of its own that stays active.
    banner.setActive(false);
    SceneObject& timer = world.createObject("DemoTimer");
    // Setting the target after adding the component is fine, since it is read only when the
    // delayed call runs. The delay keeps its default of 1.0, as the banner's text says.
    timer.addComponent<DemoDelayedShow>()->target = banner.ref();
}

}  // namespace

void buildDemoScene(World& world) {
    addBackground(world);
    label(world, "DemoLabel", "Falafel & Kebab", 1.4f, {0.0f, 8.0f});
    addPointerBox(world);
    addButtons(world);
    addSparkles(world);
    addDelayedBanner(world);
}

void registerDemoClassValues() {
    engine::registerClassValue("DemoClickCounter.totalClicks", &DemoClickCounter::totalClicks);
}
