#pragma once
// The results screen's numbers, counted as a player would watch them: the day's rows count up
// from 0 one after the other, then coins fly from the day's total into the gold balance, which
// counts from the gold the player had to the gold now saved. What the rows end on is what the
// display components put there (and the balance what was saved): only the way there is added.
//
// Its object is a child of the results screen that comes after the rows, so that the rows and
// the crediting have run when it is created. Its own children are the flying coins.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Ui.h"

class FinishScreenTotalMoney;

class ResultsCountUp : public engine::Behaviour<ResultsCountUp> {
public:
    static constexpr std::string_view kTypeName = "ResultsCountUp";
    static constexpr int kRows = 5;  // income, tips, total, happy, unhappy
    static constexpr float kCoinGap = 0.1f;
    static constexpr float kCoinSeconds = 0.45f;
    static constexpr float kCoinArc = 3.6f;  // how far out of the straight way a coin swings

    // Scene configuration.
    engine::Ref<engine::Text> rows[kRows];
    engine::Ref<FinishScreenTotalMoney> gold;
    engine::ObjectRef flightFrom;  // the day's total
    engine::Ref<engine::AudioSource> coinSound;

    bool done() const;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("done", done_); }

private:
    void show();
    bool flyCoins();
    void followSavedGold();

    int targets_[kRows] = {};
    int shownRows_[kRows] = {};
    int oldGold_ = 0, newGold_ = 0, shownGold_ = -1;
    float seconds_ = 0.0f;
    float flightStart_ = 0.0f;
    bool soundPlayed_ = false;
    bool done_ = false;
};
