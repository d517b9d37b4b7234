/*
 * Builds UI pieces in layers: node makes a placed and ordered object, image adds a picture to it,
 * panel makes that picture take presses, and label and question are put together from these.
 * Positions are local to the parent. The references returned are to objects created in the world,
 * and callers add text or handlers to them afterwards.
 */
#include "scenes/MenuUi.h"

#include "monetization/AdArt.h"
#include "text/Language.h"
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

// Created without a parent, so hiding a window does not switch the sound off with it.
engine::AudioSource& sound(engine::World& world, std::string name, std::string_view clip) {
    return *world.createObject(std::move(name)).addComponent<engine::AudioSource>(std::string(clip));
}

engine::SceneObject& localize(engine::SceneObject& o) { return text::localize(o, o.world().prefs()); }

// An object without a Button is left as it is. The handler holds a Ref and checks it at each
// press, so a press after the source is gone plays nothing.
void clickSound(engine::SceneObject& button, engine::AudioSource& click) {
    auto* b = button.getComponent<engine::Button>();
    if (!b) return;
    b->addClick([sound = engine::Ref<engine::AudioSource>(&click)] {
        if (engine::AudioSource* s = sound.get()) s->play();
    });
}

// Uses three drawing orders: with layout.order 300 the dim is at 299, the card at 300, and the
// words and answers at 301.
Question question(engine::World& world, engine::SceneObject* parent, const QuestionLayout& layout) {
    constexpr engine::Color kBack{0.12f, 0.09f, 0.07f, 0.96f};
    constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.35f};
    constexpr float kAnswerX = 3.2f;
    const int o = layout.order;
    engine::SceneObject& card = panel(world, layout.card, parent, {}, o, "", layout.size);
    card.getComponent<engine::Image>()->color = kBack;
    // A child of the card although drawn under it, so showing or hiding the card takes the dim
    // along.
    panel(world, layout.card + "Dim", &card, {}, o - 1, "", kScreen).getComponent<engine::Image>()->color = kDim;
    engine::Text& words = label(world, layout.words, &card, {0.0f, layout.wordsY}, o + 1, layout.wordSize, kLightInk);
    // In English side is 1, which puts yes at x -3.2 and no at 3.2. Otherwise it is -1 and yes
    // stands on the right, at 3.2.
    const float side = text::isEnglish(text::storedLanguage(world.prefs())) ? 1.0f : -1.0f;
    auto answer = [&](const std::string& name, float x, std::string_view picture) -> engine::Button& {
        engine::SceneObject& b = localize(image(world, name, &card, {x, layout.answersY}, o + 1, picture, kWordButton));
        return *b.addComponent<engine::Button>(kWordButton);
    };
    engine::Button& yes = answer(layout.yes, -kAnswerX * side, adart::kButtonConfirm);
    engine::Button& no = answer(layout.no, kAnswerX * side, adart::kButtonCancel);
    card.setActive(false);
    return {card, words, yes, no};
}

}  // namespace menuui
