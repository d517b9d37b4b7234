/*
 * Redraws the goal bar each frame from the level's live money, goal and score. The fill is the
 * smaller of the true share and what the celebration's time line allows so far, and the star marks
 * follow that drawn fill rather than the final result. The caption waits for both to finish, then
 * names the next star and the coins missing for it.
 */
#include "results/ResultsGoalBar.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "results/CelebrationTimeline.h"
#include "results/MoneyCollected.h"
#include "results/NumberLabel.h"
#include "text/Language.h"
#include "text/LiveWords.h"

namespace {

// A goal of 0 or less counts as filled, which also avoids dividing by zero.
float barFill(float money, float goal) { return goal <= 0.0f ? 1.0f : std::clamp(money / goal, 0.0f, 1.0f); }

}  // namespace

// Uses barFill() itself as the test, so the caption can't disagree with the bar through float
// rounding. For a share of 0.5, a goal of 100 and 42.5 in hand, the estimate is ceil(7.5) = 8; 7
// coins would reach only 0.495, so 8 stands. Shares must not exceed 1: the fill is clamped there,
// and the upward search would not end.
int ResultsGoalBar::coinsShort(float money, float goal, int star) {
    const float share = MoneyCollected::kStarShares[std::clamp(star, 0, 2)];
    const auto reaches = [&](float coins) { return barFill(money + coins, goal) >= share; };
    if (reaches(0.0f)) return 0;
    // Start from the arithmetic answer and settle it against the bar's own test.
    int coins = std::max(1, static_cast<int>(std::ceil(share * goal - money)));
    while (coins > 1 && reaches(static_cast<float>(coins - 1))) --coins;
    while (!reaches(static_cast<float>(coins))) ++coins;
    return coins;
}

std::string ResultsGoalBar::captionFor(float money, float goal, int stars, std::string_view language) {
    if (stars >= 3) return text::liveWords(language, "Goal reached: all three stars!", "بلغت الهدف: ثلاث نجوم!");
    // The number of stars won is also the index of the next one: with 1 star, index 1 gives "the
    // second star".
    const int star = std::max(stars, 0);
    const std::string coins = numberText(coinsShort(money, goal, star));
    static constexpr std::string_view kEnglish[3] = {"a star", "the second star", "the third star"};
    static constexpr std::string_view kArabic[3] = {"للنجمة الأولى", "للنجمة الثانية", "للنجمة الثالثة"};
    const std::string english = coins + (coins == "1" ? " coin" : " coins") + " short of " + std::string(kEnglish[star]);
    const std::string arabic = "ينقصك " + coins + " من الذهب " + std::string(kArabic[star]);
    return text::liveWords(language, english, arabic);
}

void ResultsGoalBar::onCreate() {
    FK_WIRED(fill && caption &&
                 std::all_of(std::begin(marks), std::end(marks), [](const auto& m) { return static_cast<bool>(m); }),
             "its fill, its three star marks and its caption");
    language_ = text::storedLanguage(world().prefs());
    seconds_ = 0.0f;
    show();
}

void ResultsGoalBar::update() {
    seconds_ += world().time().unscaledDeltaTime;
    show();
}

void ResultsGoalBar::show() {
    const float goal = MoneyCollected::LevelGoal;
    const float money = MoneyCollected::Money;
    const float reached = barFill(money, goal);
    // Whichever is lower wins: early on the time line holds the bar back, later the money does.
    shown_ = std::min(reached, celebration::barShare(seconds_));
    if (engine::Image* bar = fill.get()) bar->fillAmount = shown_;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* mark = marks[i].get();
        auto* image = mark ? mark->getComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // Both tests are needed: the score says the star was won, the fill says the bar has got to
        // it.
        const bool full = MoneyCollected::score > i && shown_ >= MoneyCollected::kStarShares[i];
        image->sprite = full ? markFull : markEmpty;
    }
    // The line comes when the bar has filled and the money has come in (the last cash piles
    // collect themselves just after the end), and is composed again only when the result moves.
    engine::Text* label = caption.get();
    if (!label || shown_ < reached || seconds_ < celebration::kStarLanding[2]) return;
    // Both fields start at -1, so the first result is composed.
    if (captionMoney_ == money && captionStars_ == MoneyCollected::score) return;
    captionMoney_ = money;
    captionStars_ = MoneyCollected::score;
    label->setText(captionFor(money, goal, captionStars_, language_));
}
