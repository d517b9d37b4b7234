#include "scenes/MenuUi.h"

#include "text/LocalizedSprite.h"

namespace menuui {

engine::SceneObject& node(engine::World& world, std::string name, engine::SceneObject* parent,
                          engine::Vec2 at, int order) {
    engine::SceneObject& o = world.createObject(std::move(name), parent);
    o.setLocalPosition(at);
    o.order = order;
    return o;
}

engine::SceneObject& image(engine::World& world, std::string name, engine::SceneObject* parent,
                           engine::Vec2 at, int order, std::string_view sprite, engine::Vec2 size) {
    engine::SceneObject& o = node(world, std::move(name), parent, at, order);
    o.addComponent<engine::Image>(std::string(sprite), size);
    return o;
}

engine::SceneObject& panel(engine::World& world, std::string name, engine::SceneObject* parent,
                           engine::Vec2 at, int order, std::string_view sprite, engine::Vec2 size) {
    engine::SceneObject& o = image(world, std::move(name), parent, at, order, sprite, size);
    o.getComponent<engine::Image>()->raycastTarget = true;
    return o;
}

engine::Text& label(engine::World& world, std::string name, engine::SceneObject* parent,
                    engine::Vec2 at, int order, float size, engine::Color ink) {
    engine::SceneObject& o = node(world, std::move(name), parent, at, order);
    auto* text = o.addComponent<engine::Text>("", size);
    text->color = ink;
    return *text;
}

engine::AudioSource& sound(engine::World& world, std::string name, std::string_view clip) {
    return *world.createObject(std::move(name)).addComponent<engine::AudioSource>(std::string(clip));
}

engine::SceneObject& localize(engine::SceneObject& o) { return text::localize(o, o.world().prefs()); }

void clickSound(engine::SceneObject& button, engine::AudioSource& click) {
    auto* b = button.getComponent<engine::Button>();
    if (!b) return;
    b->addClick([sound = engine::Ref<engine::AudioSource>(&click)] {
        if (engine::AudioSource* s = sound.get()) s->play();
    });
}

}  // namespace menuui
