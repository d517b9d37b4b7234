#pragma once
// A cash pile on the counter, left by a paying customer. A tap picks it up: its gold goes to the
// level's money (the goal bar) and its experience to the saved "XPPoints". Once the level has
// ended every pile still on the counter picks itself up. A pile drawn with the shared cash
// pile picture looks like what it holds: a few coins, a stack and a note, or a heap of notes.
#include "core/LevelCounters.h"
#include "engine/Component.h"

class CheckMoney : public engine::Behaviour<CheckMoney> {
public:
    static constexpr std::string_view kTypeName = "CheckMoney";

    int totalMoney = 0;      // set by the customer that made the pile
    int totalExp = 0;        // its payment divided by 5

    // A customer's whole payment in the pile: its gold, and one experience point per 5 gold.
    static constexpr int kGoldPerExperience = 5;
    void holdPayment(int payment) {
        totalMoney = payment;
        totalExp = payment / kGoldPerExperience;
    }
    float overallExp = 0.0f; // working copy of "XPPoints"

    // Scratch values of one pickup.
    inline static float passExp = 0.0f;
    inline static float passMoney = 0.0f;
    // The level has ended (core::LevelCounters, where its reset is noted).
    inline static bool& levelComplete = core::LevelCounters::levelComplete;

    static constexpr std::string_view kPilePicture = "Common/CashPile";  // the heap
    static constexpr std::string_view kSmallPilePicture = "Common/CashPileSmall";
    static constexpr std::string_view kMediumPilePicture = "Common/CashPileMedium";
    // The shared cash pile picture for a pile of `gold`.
    static std::string_view pilePicture(int gold);

    void onCreate() override;
    void update() override;
    void onPointerUp() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("totalMoney", totalMoney);
        v.field("totalExp", totalExp);
        v.field("overallExp", overallExp);
    }

private:
    void pickUp();
};
