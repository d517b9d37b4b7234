#include "scenes/LevelHud.h"

#include "core/BackgroundMusic.h"
#include "core/LevelLayers.h"

#include <iterator>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "monetization/AdManager.h"
#include "scenes/MenuUi.h"
#include "scenes/RewardButtons.h"
#include "text/Language.h"
#include "text/LiveWords.h"
#include "text/TextFixer.h"
#include "text/TranslateImages.h"
#include "results/CashPickupEffect.h"
#include "results/CustomersNumberCountDown.h"
#include "results/LevelUpNotice.h"
#include "results/DiamondsLvlUp.h"
#include "results/EXPLevelsText.h"
#include "results/ExpCollected.h"
#include "results/ExpText.h"
#include "results/FinishScreenTotalMoney.h"
#include "results/GoalGUI.h"
#include "results/HappyCustomers.h"
#include "results/MoneyCollected.h"
#include "results/MoneyLvlUp.h"
#include "results/MoneyText.h"
#include "results/NextLevelButton.h"
#include "results/PauseScreen.h"
#include "results/LevelUpCard.h"
#include "results/ResultsCountUp.h"
#include "results/ResultsGoalBar.h"
#include "results/ResultsTitle.h"
#include "results/SadCustomers.h"
#include "results/StarPop.h"
#include "results/StarsPopulater.h"
#include "results/finisScreenNumbers.h"
#include "results/finishIncome.h"
#include "results/finishTips.h"
#include "results/finishTotalIncome.h"
#include "results/showGoal.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::World;

namespace scenes {

engine::Text& pickupWords(World& world, std::string name, SceneObject& flight, int order, float size, Color ink);

namespace {

// Every picture and sound of the HUD and the end-of-level screens. The results screen's
// background and free-diamond pictures are chosen by StarsPopulater, by language.
namespace sprite {
constexpr const char* GoalBarBack = "GUI/GoalBarBack";
constexpr const char* GoalBarFill = "GUI/GoalBarFill";
constexpr const char* StarEmpty = "GUI/StarEmpty";
constexpr const char* StarFull = "GUI/StarFull";
constexpr const char* StarBig = "GUI/StarBig";
constexpr const char* ExpBarBack = "GUI/ExpBarBack";
constexpr const char* ExpBarFill = "GUI/ExpBarFill";
constexpr const char* ExpBadge = "GUI/ExpBadge";
constexpr const char* CustomersBadge = "GUI/CustomersBadge";
constexpr const char* GoalBanner = "GUI/GoalA";
constexpr const char* ResultsBackground = "GUI/finishScreenBG";
constexpr const char* FreeDiamond = "IAP/FreeVideoFace";
constexpr const char* ButtonMenu = "GUI/ButtonGoBlue";
constexpr const char* ButtonRetry = "GUI/ButtonGoOrange";
constexpr const char* ButtonNext = "GUI/ButtonGo";
constexpr const char* ResultsTitle = "GUI/ResultsTitle";
constexpr const char* ButtonClose = "GUI/ButtonClose";
constexpr const char* ButtonPause = "GUI/ButtonPause";
constexpr const char* LevelUp = "GUI/LvlUp";
constexpr const char* PauseMenu = "GUI/PauseMenu";
constexpr const char* MenuResume = "GUI/MenuResume";
constexpr const char* MenuRetry = "GUI/MenuRetry";
constexpr const char* WorldMap = "GUI/WorldMap";
constexpr const char* Sparkle = "Particles/Sparkle";
constexpr const char* Coin = "Common/Coin";
constexpr const char* Confetti = "Particles/Confetti";
}  // namespace sprite
namespace clip {
constexpr const char* Coins = "Coins";
constexpr const char* Click = "Click";
constexpr const char* Fanfare = "Fanfare";
constexpr const char* Pop = "Pop";
constexpr const char* Failure = "Failure";
}  // namespace clip

// Drawing orders: the HUD over the restaurant, the results over the HUD, the level-up panel over
// the results, the pause screen over everything.
// A held product draws between the HUD and the banners (core/LevelLayers.h).
constexpr int kHudOrder = core::layers::kHud;
constexpr int kBannerOrder = core::layers::kBanner;
constexpr int kResultsOrder = core::layers::kResults;
constexpr int kLevelUpOrder = core::layers::kLevelUp;
constexpr int kPauseOrder = core::layers::kPause;

constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
// Numbers stand on the dark slots and bars of the pictures.
constexpr Color kInk{1.0f, 0.97f, 0.88f, 1.0f};
constexpr Vec2 kWordButton{5.25f, 1.75f};

// Where each screen's parts stand, in world units (y up) from their parent: the HUD's pieces from
// the anchors the restaurant's layout gives (LevelHudConfig::anchors), the results, the level-up
// card and the pause menu from the middle of the screen. Sizes are the pictures' and the labels'
// line heights.
namespace hudlayout {
constexpr Vec2 kGoalBar{9.1f, 1.17f};
constexpr float kGoalStarY = 0.05f;
constexpr Vec2 kGoalStar{1.15f, 1.15f};
constexpr Vec2 kMoneyText{-1.6f, 0.0f};
constexpr float kMoneyTextSize = 0.7f;
constexpr Vec2 kCustomersBadge{3.2f, 1.0f};
constexpr Vec2 kCustomersText{0.45f, 0.0f};
constexpr float kCustomersTextSize = 0.6f;
constexpr Vec2 kExpBar{6.5f, 0.91f};
constexpr Vec2 kExpText{0.3f, 0.0f};
constexpr float kExpTextSize = 0.55f;
constexpr Vec2 kExpBadgeAt{-kExpBar.x / 2 - 0.3f, 0.0f};
constexpr Vec2 kExpBadge{1.4f, 1.4f};
constexpr float kExpLevelSize = 0.6f;
constexpr Vec2 kGoalBanner{6.6f, 2.36f};
// On the slot of the banner's picture (560 x 200): 134 px right of its middle, 34 px up.
constexpr Vec2 kGoalText{1.58f, 0.4f};
constexpr float kGoalTextSize = 0.72f;
constexpr Vec2 kPauseButton{1.5f, 1.5f};
constexpr Vec2 kLevelUpNotice{6.75f, 2.25f};
constexpr Vec2 kFlyingCoin{0.9f, 0.9f};
constexpr float kPickupGoldSize = 0.8f;
constexpr float kPickupExpSize = 0.55f;
}  // namespace hudlayout

// The results panel. Its x positions are for English and mirrored in Arabic.
namespace resultslayout {
// Low enough that the banner ad along the top of the screen stays clear of its title.
constexpr Vec2 kPanelAt{0.0f, -0.65f};
constexpr Vec2 kPanel{19.5f, 15.6f};
constexpr Vec2 kTitleAt{0.0f, 6.66f};
constexpr Vec2 kTitle{13.5f, 2.7f};
constexpr Vec2 kLevelNameAt{0.0f, 5.43f};
constexpr float kLevelNameSize = 0.6f;
// The three big stars in a row.
constexpr float kStarsY = 3.87f;
constexpr float kFirstStarX = -3.0f;
constexpr float kStarStep = 3.0f;
constexpr Vec2 kStar{2.3f, 2.3f};
// The goal bar with its star marks, and the line under it.
constexpr float kGoalBarY = 2.22f;
constexpr Vec2 kGoalBar{10.4f, 1.34f};
constexpr float kGoalMarkY = 0.05f;
constexpr Vec2 kGoalMark{1.3f, 1.3f};
constexpr float kGoalLineDrop = 0.95f;
constexpr float kGoalLineSize = 0.62f;
// The rows of the background picture: their captions between the icons and the slots, their
// numbers on the slots.
constexpr float kCaptionX = -3.0f;
constexpr float kSlotX = 4.65f;
constexpr float kFirstRowY = 0.45f;
constexpr float kRowStep = 0.93f;
constexpr float kRowTextSize = 0.62f;
// The buttons' band along the bottom of the panel, and their words (white on a dark shadow).
constexpr float kButtonsY = -6.375f;
constexpr float kFirstButtonX = -6.675f;
constexpr float kButtonStep = 4.45f;
constexpr Vec2 kButton{4.35f, 1.6f};
constexpr float kButtonWordsSize = 0.62f;
// The free diamond's words stand clear of its video icon, on the side away from it.
constexpr float kFreeWordsX = 0.4f;
constexpr float kFreeWordsWidth = 2.9f;
constexpr Vec2 kFlyingCoin{0.8f, 0.8f};
}  // namespace resultslayout

// The level-up card beside the results; its x positions are for English, mirrored in Arabic.
namespace leveluplayout {
constexpr Vec2 kCardAt{13.65f, -0.2f};
constexpr Vec2 kCard{7.2f, 10.8f};
constexpr Vec2 kLevelAt{0.0f, 1.48f};
constexpr float kLevelSize = 1.2f;
constexpr float kGiftX = 0.75f;
constexpr float kMoneyY = -2.55f;
constexpr float kDiamondsY = -3.99f;
constexpr float kGiftSize = 0.65f;
constexpr Vec2 kCloseAt{3.0f, 4.75f};
constexpr Vec2 kClose{1.3f, 1.3f};
}  // namespace leveluplayout

// The pause menu: its buttons one above the other on the panel.
namespace pauselayout {
constexpr Vec2 kPanel{13.5f, 11.4f};
constexpr Vec2 kButton{6.3f, 2.1f};
constexpr Vec2 kResumeAt{0.0f, 1.2f};
constexpr Vec2 kRetryAt{0.0f, -1.2f};
constexpr Vec2 kMapAt{0.0f, -3.6f};
}  // namespace pauselayout

// The plain builders are the menus' own; the HUD adds its shade and counter labels.
using menuui::button;
using menuui::image;
using menuui::node;

// A full-screen dim rectangle that swallows every press under the panel it belongs to.
SceneObject& shade(World& world, std::string name, SceneObject* parent, int order) {
    SceneObject& o = node(world, std::move(name), parent, {}, order);
    o.setPosition({0.0f, 0.0f});
    auto* img = o.addComponent<engine::Image>("", menuui::kScreen);
    img->color = kShade;
    img->raycastTarget = true;
    return o;
}

template <class Counter>
Counter* label(World& world, std::string name, SceneObject* parent, Vec2 at, int order,
               float size) {
    engine::Text& text = menuui::label(world, std::move(name), parent, at, order, size, kInk);
    return text.object().addComponent<Counter>();
}

engine::AudioSource* sound(World& world, std::string name, SceneObject& parent, const char* c) {
    return node(world, std::move(name), &parent, {}, 0).addComponent<engine::AudioSource>(c);
}

// Where on a goal bar `width` wide the mark of star `star` stands, from the bar's middle: at the
// star's share of the fill, which leaves a margin in the bar picture.
float starMarkX(int star, float width) {
    constexpr float kInnerLeft = 14.0f / 700.0f;
    return (kInnerLeft + (1.0f - 2.0f * kInnerLeft) * MoneyCollected::kStarShares[star] - 0.5f) * width;
}

// The goal bar, its three stars at their shares of the bar, and the money picked up.
MoneyCollected& buildGoalBar(World& world, const LevelHudConfig& config) {
    using namespace hudlayout;
    SceneObject& coins = image(world, config.coinsName, nullptr, config.anchors.goalBar, kHudOrder,
                               sprite::GoalBarBack, kGoalBar);
    auto* goal = coins.addComponent<MoneyCollected>();
    goal->LevelMoneyNeeded = config.moneyGoal;
    SceneObject& fill = image(world, "GoalBarFill", &coins, {}, kHudOrder + 1, sprite::GoalBarFill, kGoalBar);
    goal->moneyBar = fill.getComponent<engine::Image>();
    goal->Star1 = goal->Star2 = goal->Star3 = sprite::StarFull;
    engine::ObjectRef* stars[3] = {&goal->Star1Object, &goal->Star2Object, &goal->Star3Object};
    for (int i = 0; i < 3; ++i) {
        const float x = starMarkX(i, kGoalBar.x);
        SceneObject& star = image(world, "GoalStar" + std::to_string(i + 1), &coins, {x, kGoalStarY},
                                  kHudOrder + 3, sprite::StarEmpty, kGoalStar);
        star.addComponent<StarPop>();
        *stars[i] = star.ref();
    }
    label<MoneyText>(world, "MoneyText", &coins, kMoneyText, kHudOrder + 2, kMoneyTextSize);
    goal->totalMoneyCollected = sound(world, "CoinsSound", coins, clip::Coins);
    goal->button2sound = sound(world, "CoinsClick", coins, clip::Click);
    return *goal;
}

void buildCustomersCounter(World& world, const LevelHudConfig& config) {
    SceneObject& badge = image(world, "CustomersBadge", nullptr, config.anchors.customers, kHudOrder,
                               sprite::CustomersBadge, hudlayout::kCustomersBadge);
    label<CustomersNumberCountDown>(world, "CustomersNumberCountDown", &badge, hudlayout::kCustomersText,
                                    kHudOrder + 1, hudlayout::kCustomersTextSize)
        ->Restaurant = config.restaurant;
}

// The player level badge and the experience bar.
void buildExperienceBar(World& world, Vec2 at) {
    using namespace hudlayout;
    SceneObject& bar = image(world, "ExpCollected", nullptr, at, kHudOrder,
                             sprite::ExpBarBack, kExpBar);
    auto* exp = bar.addComponent<ExpCollected>();
    exp->ExpBar = image(world, "ExpBarFill", &bar, {}, kHudOrder + 1, sprite::ExpBarFill, kExpBar)
                      .getComponent<engine::Image>();
    label<ExpText>(world, "ExpText", &bar, kExpText, kHudOrder + 2, kExpTextSize);
    SceneObject& badge = image(world, "ExpBadge", &bar, kExpBadgeAt, kHudOrder + 3,
                               sprite::ExpBadge, kExpBadge);
    label<EXPLevelsText>(world, "EXPLevelsText", &badge, {}, kHudOrder + 4, kExpLevelSize);
}

void buildGoalBanner(World& world, Vec2 at) {
    // Not translated by name: the name the translated images go by, "Image (1)", is the level
    // clock's. The banner takes the stored language when the level is built.
    const std::string language = text::storedLanguage(world.prefs());
    SceneObject& banner = image(world, "GoalGUI", nullptr, at, kBannerOrder,
                                text::localized(sprite::GoalBanner, language), hudlayout::kGoalBanner);
    banner.addComponent<GoalGUI>();
    label<showGoal>(world, "showGoal", &banner, hudlayout::kGoalText, kBannerOrder + 1, hudlayout::kGoalTextSize);
}

// A burst of gold sparks that reads at phone size, played once where a star lands.
SceneObject& starBurst(World& world, std::string name, SceneObject& parent, Vec2 at, int order) {
    SceneObject& o = node(world, std::move(name), &parent, at, order);
    auto* burst = o.addComponent<engine::ParticleSystem>();
    burst->sprite = sprite::Sparkle;
    burst->color = {1.0f, 0.86f, 0.3f, 1.0f};
    burst->rate = 0.0f;
    burst->burst = 18;
    burst->looping = false;
    burst->spread = 360.0f;
    burst->speed = 4.5f;
    burst->size = 1.1f;
    burst->gravity = 1.5f;
    burst->lifetime = 0.8f;
    burst->drawWithUi = true;
    return o;
}

// The results' goal bar with a mark at each star's share, and the line under it.
void buildResultsGoalBar(World& world, SceneObject& screen, float y, int order) {
    using namespace resultslayout;
    SceneObject& bar = image(world, "ResultsGoalBar", &screen, {0.0f, y}, order, sprite::GoalBarBack, kGoalBar);
    auto* goal = bar.addComponent<ResultsGoalBar>();
    goal->fill = image(world, "ResultsGoalFill", &bar, {}, order + 1, sprite::GoalBarFill, kGoalBar)
                     .getComponent<engine::Image>();
    goal->markEmpty = sprite::StarEmpty;
    goal->markFull = sprite::StarFull;
    for (int i = 0; i < 3; ++i) {
        goal->marks[i] = image(world, "ResultsGoalMark" + std::to_string(i + 1), &bar,
                               {starMarkX(i, kGoalBar.x), kGoalMarkY}, order + 2, sprite::StarEmpty, kGoalMark)
                             .ref();
    }
    goal->caption = &menuui::label(world, "ResultsGoalLine", &screen, {0.0f, y - kGoalLineDrop}, order, kGoalLineSize,
                                   menuui::kDarkInk);
}

// The results screen reads in the player's direction: from the left in English, from the right
// in Arabic. Where its stars, its rows' numbers and its buttons stand.
struct ResultsReading {
    float side;  // 1 from the left, -1 from the right

    explicit ResultsReading(const std::string& language) : side(language == "English" ? 1.0f : -1.0f) {}
    Vec2 star(int i) const {
        using namespace resultslayout;
        return {side * (kFirstStarX + kStarStep * static_cast<float>(i)), kStarsY};
    }
    // The rows' numbers stand on the slots, at the right in English and mirrored in Arabic.
    Vec2 row(int i) const {
        using namespace resultslayout;
        return {side * kSlotX, kFirstRowY - kRowStep * static_cast<float>(i)};
    }
    Vec2 caption(int i) const {
        using namespace resultslayout;
        return {side * kCaptionX, kFirstRowY - kRowStep * static_cast<float>(i)};
    }
    Vec2 button(int i) const {
        using namespace resultslayout;
        return {side * (kFirstButtonX + kButtonStep * static_cast<float>(i)), kButtonsY};
    }
};

// The three big stars, hidden until the stars won land one after the other.
void buildResultsStars(World& world, SceneObject& screen, const ResultsReading& reading, int order) {
    using namespace resultslayout;
    for (int i = 0; i < 3; ++i) {
        SceneObject& star = image(world, "FinishStar" + std::to_string(i + 1), &screen, reading.star(i), order,
                                  sprite::StarBig, kStar);
        auto* pop = star.addComponent<StarPop>();
        pop->duration = 0.45f;
        pop->waitForCue = true;
        star.setActive(false);
    }
}

// The numbers on the rows of the background picture: income, tips, total, happy, sad (the rows
// that count up) and the saved gold.
struct ResultsRows {
    engine::Ref<engine::Text> counted[ResultsCountUp::kRows];
    FinishScreenTotalMoney* gold = nullptr;
};

ResultsRows buildResultsRows(World& world, SceneObject& screen, const ResultsReading& reading, int order) {
    using namespace resultslayout;
    const auto textOf = [](engine::Component* counter) { return counter->object().getComponent<engine::Text>(); };
    ResultsRows rows;
    rows.counted[0] = textOf(label<finishIncome>(world, "finishIncome", &screen, reading.row(0), order, kRowTextSize));
    rows.counted[1] = textOf(label<finishTips>(world, "finishTips", &screen, reading.row(1), order, kRowTextSize));
    rows.counted[2] = textOf(
        label<finishTotalIncome>(world, "finishTotalIncome", &screen, reading.row(2), order, kRowTextSize));
    rows.counted[3] =
        textOf(label<HappyCustomers>(world, "HappyCustomers", &screen, reading.row(3), order, kRowTextSize));
    rows.counted[4] = textOf(label<SadCustomers>(world, "SadCustomers", &screen, reading.row(4), order, kRowTextSize));
    rows.gold = label<FinishScreenTotalMoney>(world, "FinishScreenTotalMoney", &screen, reading.row(5), order,
                                              kRowTextSize);
    return rows;
}

// What each row of the background picture counts, in both languages.
struct RowCaption {
    const char* english;
    const char* arabic;
};
constexpr RowCaption kRowCaptions[] = {
    {"Income", "الدخل"},
    {"Tips", "البقشيش"},
    {"Total", "المجموع"},
    {"Happy customers", "زبائن سعداء"},
    {"Unhappy customers", "زبائن غير راضين"},
    {"Your gold", "رصيدك من الذهب"},
};

// The rows' captions, in the language stored when the level starts.
void buildResultsRowCaptions(World& world, SceneObject& screen, const ResultsReading& reading,
                             const std::string& language, int order) {
    using namespace resultslayout;
    for (int i = 0; i < static_cast<int>(std::size(kRowCaptions)); ++i) {
        engine::Text& caption = menuui::label(world, "ResultsRowCaption", &screen, reading.caption(i), order,
                                              kRowTextSize, menuui::kDarkInk);
        caption.font = "fonts/DejaVuSans-Bold.ttf";
        caption.setText(text::liveWords(language, kRowCaptions[i].english, kRowCaptions[i].arabic));
    }
}

// A results button's words, the way the word buttons draw theirs: white and bold over a dark
// shadow; wrapped at `width` when it is not 0, the Arabic ones by a TextFixer.
void buttonWords(World& world, SceneObject& button, Vec2 at, const std::string& language, const char* english,
                 const char* arabic, int order, float width = 0.0f) {
    engine::Text& words = pickupWords(world, "Words", button, order, resultslayout::kButtonWordsSize,
                                      {1.0f, 1.0f, 1.0f, 1.0f});
    words.object().setLocalPosition(at);
    for (engine::Text* t : {&words, words.object().child(0)->getComponent<engine::Text>()}) {
        t->width = width;
        if (text::isEnglish(language)) t->setText(english);
        else t->object().addComponent<TextFixer>()->EnterText = arabic;
    }
}

// The buttons' band along the bottom of the panel: menu, retry, next (shown once the level is
// won), and the free diamond. Their words are live labels in the language stored when the level
// starts.
void buildResultsButtons(World& world, SceneObject& screen, const ResultsReading& reading, const std::string& language,
                         MoneyCollected& goal, PauseScreen& pause, AdManager& ads, int order) {
    using namespace resultslayout;
    SceneObject& freeDiamond = image(world, "FreeDiamond", &screen, reading.button(3), order,
                                     sprite::FreeDiamond, kButton);
    rewardButton(freeDiamond, kButton, ads, &AdManager::DiamondID);
    buttonWords(world, freeDiamond, {reading.side * kFreeWordsX, 0.0f}, language, "Free diamonds", "ألماس مجاني",
                order + 1, kFreeWordsWidth);
    SceneObject& menu = button(world, "FinishMenuButton", &screen, reading.button(0), order, sprite::ButtonMenu,
                               kButton, &goal, &MoneyCollected::GoToLevels);
    buttonWords(world, menu, {}, language, "Menu", "القائمة", order + 1);
    SceneObject& retry = button(world, "FinishRetryButton", &screen, reading.button(1), order, sprite::ButtonRetry,
                                kButton, &pause, &PauseScreen::RestartLevel);
    buttonWords(world, retry, {}, language, "Retry", "إعادة", order + 1);
    SceneObject& next = image(world, "FinishNextButton", &screen, reading.button(2), order, sprite::ButtonNext,
                              kButton);
    buttonWords(world, next, {}, language, "Next", "التالي", order + 1);
    auto* nextLevel = next.addComponent<NextLevelButton>();
    next.addComponent<engine::Button>(kButton)->addClick(nextLevel, &NextLevelButton::GoToNextLevel);
    nextLevel->clickSound = sound(world, "FinishNextSound", next, clip::Click);
    next.setActive(false);
}

// The title by the stars won, and which level this was on the plaque under it.
void buildResultsTitle(World& world, SceneObject& screen, const std::string& language, int level, int order) {
    using namespace resultslayout;
    SceneObject& title = image(world, "FinishTitle", &screen, kTitleAt, order, "", kTitle);
    auto* titles = title.addComponent<ResultsTitle>();
    for (int stars = 0; stars < 4; ++stars)
        titles->titles.push_back(text::localized(std::string(sprite::ResultsTitle) + std::to_string(stars), language));
    if (level > 0) {
        const std::string number = std::to_string(level);
        engine::Text& name = menuui::label(world, "FinishLevelName", &screen, kLevelNameAt, order, kLevelNameSize, kInk);
        name.setText(text::liveWords(language, "Level " + number, "المرحلة " + number));
    }
}

// The day's numbers count up, and the day's total flies into the gold balance as coins.
void buildResultsCountUp(World& world, SceneObject& screen, const ResultsRows& rows, int order) {
    using namespace resultslayout;
    SceneObject& tally = node(world, "ResultsCountUp", &screen, {}, order);
    auto* countUp = tally.addComponent<ResultsCountUp>();
    for (int i = 0; i < ResultsCountUp::kRows; ++i) countUp->rows[i] = rows.counted[i];
    countUp->gold = rows.gold;
    countUp->flightFrom = rows.counted[2].get()->object().ref();
    countUp->coinSound = sound(world, "ResultsCoinsSound", screen, clip::Coins);
    for (int i = 0; i < 6; ++i)
        image(world, "ResultsFlyingCoin", &tally, {}, order + 1, sprite::Coin, kFlyingCoin).setActive(false);
}

// The glow that rises from the title while a won level's stars land (from the title, so that
// no spark sits in the socket of a star not won).
SceneObject& victoryGlow(World& world, SceneObject& screen, int order) {
    SceneObject& glow = node(world, "VictoryParticles", &screen, {0.0f, 6.3f}, order);
    auto* sparks = glow.addComponent<engine::ParticleSystem>();
    sparks->sprite = sprite::Sparkle;
    sparks->color = {1.0f, 0.85f, 0.3f, 0.9f};
    sparks->rate = 30.0f;
    sparks->spread = 160.0f;
    sparks->speed = 3.0f;
    sparks->size = 0.6f;
    sparks->gravity = 1.0f;
    sparks->drawWithUi = true;
    return glow;
}

// The confetti thrown once over the stars of a won level.
SceneObject& victoryConfetti(World& world, SceneObject& screen, int order) {
    SceneObject& burst = node(world, "VictoryParticlesBrust", &screen, {0.0f, resultslayout::kStarsY}, order);
    auto* pop = burst.addComponent<engine::ParticleSystem>();
    pop->sprite = sprite::Confetti;
    pop->color = {1.0f, 1.0f, 1.0f, 1.0f};
    pop->rate = 0.0f;
    pop->burst = 50;
    pop->looping = false;
    pop->spread = 360.0f;
    pop->speed = 7.0f;
    pop->size = 1.5f;
    pop->gravity = 3.0f;
    pop->lifetime = 1.4f;
    pop->drawWithUi = true;
    return burst;
}

// What lands the stars (StarsPopulater): a burst and a note for each star, the victory glow
// and confetti, and the sounds of a level won or lost.
void buildResultsCelebration(World& world, SceneObject& screen, const ResultsReading& reading, AdManager& ads,
                             int order) {
    auto* stars = screen.addComponent<StarsPopulater>();
    stars->AdManagerScript = &ads;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        stars->starBursts[i] = starBurst(world, "StarBurst" + n, screen, reading.star(i), order).ref();
        stars->starNotes[i] = sound(world, "StarNote" + n, screen, (std::string("ResultStar") + n).c_str());
    }
    stars->VictoryParticles = victoryGlow(world, screen, order).ref();
    stars->VictoryParticlesBrust = victoryConfetti(world, screen, order).ref();
    stars->winSound = sound(world, "WinSound", screen, clip::Fanfare);
    stars->winPopSound = sound(world, "WinPopSound", screen, clip::Pop);
    stars->failSound = sound(world, "FailSound", screen, clip::Failure);
}

// The results screen, hidden until the level ends: the panel, its stars, the rows' numbers, the
// buttons, the title, the goal bar, the count-up, what lands the stars, the shade under it all,
// and the rows' captions. Its children by index are what StarsPopulater relies on: 0 to 2 the stars, 3 to 8 the
// numbers, 9 the free-diamond picture, 10 and 11 the buttons.
SceneObject& buildResultsScreen(World& world, SceneObject& root, MoneyCollected& goal,
                                PauseScreen& pause, AdManager& ads, int level) {
    using namespace resultslayout;
    constexpr int o = kResultsOrder;
    SceneObject& screen = image(world, "FinishScreen", &root, kPanelAt, o + 1, sprite::ResultsBackground, kPanel);
    screen.getComponent<engine::Image>()->raycastTarget = true;
    const std::string language = text::storedLanguage(world.prefs());
    const ResultsReading reading(language);
    buildResultsStars(world, screen, reading, o + 2);
    const ResultsRows rows = buildResultsRows(world, screen, reading, o + 2);
    buildResultsButtons(world, screen, reading, language, goal, pause, ads, o + 2);
    buildResultsTitle(world, screen, language, level, o + 2);
    buildResultsGoalBar(world, screen, kGoalBarY, o + 2);
    buildResultsCountUp(world, screen, rows, o + 4);
    buildResultsCelebration(world, screen, reading, ads, o + 3);
    shade(world, "FinishShade", &screen, o);
    buildResultsRowCaptions(world, screen, reading, language, o + 2);
    screen.setActive(false);
    return screen;
}

// The level-up panel: a card beside the results (on the side the player reads towards) that
// slides in once the stars have landed, naming the new player level and its gift. The results
// stay in view and in reach, so the panel has no shade of its own.
SceneObject& buildLevelUpPanel(World& world, SceneObject& root, finisScreenNumbers& numbers,
                               StarsPopulater& stars) {
    using namespace leveluplayout;
    constexpr int o = kLevelUpOrder;
    SceneObject& panel = node(world, "LevelUpPanel", &root, {}, o);
    panel.setPosition({0.0f, 0.0f});
    const bool english = text::storedLanguage(world.prefs()) == "English";
    const float side = english ? 1.0f : -1.0f;
    SceneObject& picture = image(world, "LvlUpgraded", &panel, {side * kCardAt.x, kCardAt.y}, o + 1, sprite::LevelUp,
                                 kCard);
    picture.getComponent<engine::Image>()->raycastTarget = true;
    label<EXPLevelsText>(world, "LvlUpLevel", &picture, kLevelAt, o + 3, kLevelSize);
    const float number = side * kGiftX;
    label<MoneyLvlUp>(world, "MoneyLvlUp", &picture, {number, kMoneyY}, o + 2, kGiftSize);
    label<DiamondsLvlUp>(world, "DiamondsLvlUp", &picture, {number, kDiamondsY}, o + 2, kGiftSize);
    SceneObject& close = button(world, "CloseLvlUp", &picture, {side * kCloseAt.x, kCloseAt.y}, o + 2,
                                sprite::ButtonClose, kClose, &numbers,
                                &finisScreenNumbers::CloseLvlUpScreen);
    menuui::clickSound(close, *sound(world, "CloseLvlUpSound", panel, clip::Click));
    auto* card = panel.addComponent<LevelUpCard>();
    card->card = picture.ref();
    card->stars = &stars;
    card->cue = sound(world, "LvlUpCardSound", panel, "LevelUp");
    panel.setActive(false);
    return panel;
}

// The pause screen: child 0 the button that opens it, child 1 the panel.
PauseScreen& buildPauseScreen(World& world, Vec2 buttonAt) {
    constexpr int o = kPauseOrder;
    SceneObject& root = node(world, "PauseScreen", nullptr, {}, o);
    auto* pause = root.addComponent<PauseScreen>();
    button(world, "PauseButton", &root, buttonAt, kHudOrder, sprite::ButtonPause, hudlayout::kPauseButton,
           pause, &PauseScreen::ShowPauseScreen);
    SceneObject& panel = image(world, "Panel", &root, {0.0f, 0.0f}, o + 1, sprite::PauseMenu, pauselayout::kPanel);
    panel.getComponent<engine::Image>()->raycastTarget = true;
    using pauselayout::kButton;
    button(world, "Resume", &panel, pauselayout::kResumeAt, o + 2, sprite::MenuResume, kButton, pause,
           &PauseScreen::BackToGame);
    button(world, "Retry", &panel, pauselayout::kRetryAt, o + 2, sprite::MenuRetry, kButton, pause,
           &PauseScreen::RestartLevel);
    button(world, "BackToWorld", &panel, pauselayout::kMapAt, o + 2, sprite::WorldMap, kButton, pause,
           &PauseScreen::GoToMap);
    shade(world, "PauseShade", &panel, o);
    panel.setActive(false);
    pause->Button1Sound = sound(world, "PauseOpenSound", root, clip::Click);
    pause->Button2Sound = sound(world, "PauseClickSound", root, clip::Click);
    return *pause;
}

}  // namespace

// Bold words with a dark copy of them just behind (their child, which the effect keeps in step),
// so that they read on the light wall of either room and on the dark HUD alike.
engine::Text& pickupWords(World& world, std::string name, SceneObject& flight, int order, float size, Color ink) {
    constexpr Color kDark{0.22f, 0.1f, 0.03f, 1.0f};
    engine::Text& words = menuui::label(world, name, &flight, {}, order + 1, size, ink);
    words.font = "fonts/DejaVuSans-Bold.ttf";
    const float drop = size * 0.07f;
    menuui::label(world, name + "Shade", &words.object(), {drop, -drop}, order, size, kDark).font = words.font;
    return words;
}

// The pickup flights: a coin (over the HUD, so it reaches the bar), "+N" and "+M XP".
void buildCashPickupEffect(World& world, SceneObject& goalBar) {
    constexpr int o = kHudOrder + 20;
    SceneObject& root = node(world, std::string(CashPickupEffect::kObjectName), nullptr, {}, o);
    auto* effect = root.addComponent<CashPickupEffect>();
    effect->goalBar = goalBar.ref();
    for (int i = 0; i < CashPickupEffect::kFlights; ++i) {
        SceneObject& flight = node(world, "CashFlight", &root, {}, o);
        image(world, "FlyingCoin", &flight, {}, o + 1, sprite::Coin, hudlayout::kFlyingCoin);
        pickupWords(world, "PickupGold", flight, o + 2, hudlayout::kPickupGoldSize, {1.0f, 0.84f, 0.2f, 1.0f});
        pickupWords(world, "PickupExp", flight, o + 2, hudlayout::kPickupExpSize, {0.6f, 0.85f, 1.0f, 1.0f});
    }
}

// "Level up!" over the kitchen the moment a player level is reached, in the stored language.
void buildLevelUpNotice(World& world, Vec2 at) {
    SceneObject& root = node(world, "LevelUpNotice", nullptr, {}, kBannerOrder);
    auto* notice = root.addComponent<LevelUpNotice>();
    image(world, "LevelUpNoticePicture", &root, at, kBannerOrder + 1,
          text::localized("GUI/LevelUpNotice", text::storedLanguage(world.prefs())), hudlayout::kLevelUpNotice);
    notice->cue = sound(world, "LevelUpSound", root, "LevelUp");
}

LevelHud buildLevelHud(World& world, const LevelHudConfig& config) {
    world.createObject("BackgroundMusic")
        .addComponent<BackgroundMusic>(config.restaurant == "Mashawi" ? BackgroundMusic::kGrill
                                                                      : BackgroundMusic::kHummus);
    MoneyCollected& goal = buildGoalBar(world, config);
    buildCashPickupEffect(world, goal.object());
    buildLevelUpNotice(world, config.anchors.goalBanner);
    buildCustomersCounter(world, config);
    buildExperienceBar(world, config.anchors.experience);
    buildGoalBanner(world, config.anchors.goalBanner);
    auto* ads = world.createObject("AdManager").addComponent<AdManager>();
    PauseScreen& pause = buildPauseScreen(world, config.anchors.pauseButton);

    // The results canvas is active from the start, so the day's totals reset before anyone pays.
    SceneObject& root = node(world, "finisScreenNumbers", nullptr, {}, kResultsOrder);
    auto* numbers = root.addComponent<finisScreenNumbers>();
    SceneObject& results = buildResultsScreen(world, root, goal, pause, *ads, config.level);
    SceneObject& levelUp = buildLevelUpPanel(world, root, *numbers, *results.getComponent<StarsPopulater>());
    pause.FinishLevelCan = results.ref();
    // The pause menu and the level-up notice in the chosen language.
    for (const char* name : {"Panel", "Resume", "Retry", "BackToWorld", "LvlUpgraded"})
        if (SceneObject* o = world.findAny(name)) o->addComponent<TranslateImages>();
    return {results.ref(), levelUp.ref()};
}

}  // namespace scenes
