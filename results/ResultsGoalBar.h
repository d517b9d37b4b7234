#pragma once
// The results screen's goal bar: the share of the goal the money picked up has filled, with a
// mark at each star's share, filling along the celebration's time line (a mark turns full as the
// bar passes it with the star won), and a line that says how far the next star was ("12 coins
// short of a star") or that the goal was reached.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

class ResultsGoalBar : public engine::Behaviour<ResultsGoalBar> {
public:
    static constexpr std::string_view kTypeName = "ResultsGoalBar";

    // Scene configuration.
    engine::Ref<engine::Image> fill;
    engine::ObjectRef marks[3];
    std::string markEmpty, markFull;
    engine::Ref<engine::Text> caption;

    // The whole coins that `money` lacks for star `star` (0 to 2) of `goal`: the least amount
    // after which the goal bar's fill reaches the star's share. 0 when it is reached already.
    static int coinsShort(float money, float goal, int star);
    // The caption for `stars` won with `money` of `goal`, in `language`.
    static std::string captionFor(float money, float goal, int stars, std::string_view language);

    float shownShare() const { return shown_; }

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("shown", shown_); }

private:
    void show();

    std::string language_;
    float captionMoney_ = -1.0f;
    int captionStars_ = -1;
    float seconds_ = 0.0f;
    float shown_ = 0.0f;
};
