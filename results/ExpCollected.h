#pragma once
// The player-level watcher. Its behaviour comes with the scoring work; for now it holds the
// class-wide values the level driver reads to pay a level-up gift.
#include "engine/Component.h"

class ExpCollected : public engine::Behaviour<ExpCollected> {
public:
    static constexpr std::string_view kTypeName = "ExpCollected";

    // The player level ("UserLevel"). Overwritten every frame.
    inline static float ExpLvl = 0.0f;
    // Experience needed for the next player level. Overwritten every frame.
    inline static float maxToLevel = 0.0f;
    // A level-up happened in this level and its gift is unpaid. False when the level starts;
    // the level driver clears it once the gift is paid.
    inline static bool LvlUpgraded = false;
    // The gift of the latest level-up. 0 when the level starts.
    inline static int moneyGift = 0;
    inline static int diamondsGift = 0;
};
