#pragma once
// The tea stove. Its level ("TeaCups") sets the brewing time, its picture and how many of its
// three pots are usable; it reads the level every frame and on creation, and a pot asks it
// for the level when the pot is created (see TeaPot), so that pots of an upgraded stove brew
// by themselves from the start of the level whatever the creation order.
#include <string>

#include "core/placeAvailability.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

class TeaStove : public engine::Behaviour<TeaStove> {
public:
    static constexpr std::string_view kTypeName = "TeaStove";

    int TeaStoveLvl = 0;
    int processTime = 15;
    static inline int processTime2 = 0;
    std::string Lvl1, Lvl2, Lvl3;
    engine::Ref<placeAvailability> firstTeaPot, SecondTeaPot, ThirdTeaPot;

    void onCreate() override;
    void update() override { ReadLevel(); }
    void describe(engine::FieldVisitor& v) override;

    // Reads "TeaCups" and applies its row; a level outside 0 to 3 changes nothing.
    void ReadLevel();
    // The brewing time, in seconds, at stove level `level` (0 to 3); -1 for another level.
    static int brewingTime(int level);

private:
    engine::Ref<engine::SpriteRenderer> rend_;
};
