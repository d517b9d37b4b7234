#pragma once
// Small builders for the scenes' UI (map, menus, the level HUD): plain nodes, images, labels,
// buttons and sounds, placed in world units (the camera shows x -17.8..17.8, y -10..10).
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace menuui {

// Drawing orders: the map or menu, its pages, the windows over them, the language panel on top.
inline constexpr int kBackOrder = 0;
inline constexpr int kPageOrder = 100;
inline constexpr int kWindowOrder = 200;
inline constexpr int kPanelOrder = 400;

inline constexpr engine::Vec2 kScreen{35.6f, 20.0f};
inline constexpr engine::Vec2 kWordButton{5.1f, 1.7f};  // 420 x 140 pictures
inline constexpr engine::Vec2 kIconButton{1.7f, 1.7f};  // 140 x 140 pictures
inline constexpr engine::Color kLightInk{1.0f, 0.97f, 0.88f, 1.0f};
inline constexpr engine::Color kDarkInk{0.3f, 0.18f, 0.1f, 1.0f};

engine::SceneObject& node(engine::World& world, std::string name, engine::SceneObject* parent,
                          engine::Vec2 at, int order);
engine::SceneObject& image(engine::World& world, std::string name, engine::SceneObject* parent,
                           engine::Vec2 at, int order, std::string_view sprite, engine::Vec2 size);
// An image that swallows presses, so nothing under a panel or window gets them.
engine::SceneObject& panel(engine::World& world, std::string name, engine::SceneObject* parent,
                           engine::Vec2 at, int order, std::string_view sprite, engine::Vec2 size);
engine::Text& label(engine::World& world, std::string name, engine::SceneObject* parent,
                    engine::Vec2 at, int order, float size, engine::Color ink);
engine::AudioSource& sound(engine::World& world, std::string name, std::string_view clip);
// The picture now on `o` (named by its Arabic path) shown in the stored language from now on,
// following every new choice.
engine::SceneObject& localize(engine::SceneObject& o);
// A button whose own handler makes no sound clicks audibly: `click` plays before its handlers.
void clickSound(engine::SceneObject& button, engine::AudioSource& click);

// A question with two answers, over everything under it (which dims and takes no press): a dark
// card, its words (`words`, filled by the caller in both languages), the answers in a row under
// them, the confirming one first in the reading order of the stored language. Built hidden.
struct QuestionLayout {
    std::string card, words, yes, no;  // the objects' names; the dim is the card's name + "Dim"
    engine::Vec2 size;
    float wordsY;
    float wordSize;
    float answersY;
    int order;
};
struct Question {
    engine::SceneObject& card;
    engine::Text& words;
    engine::Button& yes;
    engine::Button& no;
};
Question question(engine::World& world, engine::SceneObject* parent, const QuestionLayout& layout);

template <class Target>
Question question(engine::World& world, engine::SceneObject* parent, const QuestionLayout& layout, Target* target,
                  void (Target::*yes)(), void (Target::*no)()) {
    Question q = question(world, parent, layout);
    q.yes.addClick(target, yes);
    q.no.addClick(target, no);
    return q;
}

template <class Target>
engine::SceneObject& button(engine::World& world, std::string name, engine::SceneObject* parent,
                            engine::Vec2 at, int order, std::string_view sprite, engine::Vec2 size,
                            Target* target, void (Target::*handler)()) {
    engine::SceneObject& o = image(world, std::move(name), parent, at, order, sprite, size);
    o.addComponent<engine::Button>(size)->addClick(target, handler);
    return o;
}

}  // namespace menuui
