/*
 * Builds one ad as a small group of scene objects and advances it by the seconds its owner passes
 * in. The constructor creates everything at once; afterwards tick() adds up the elapsed time, and
 * the close button, countdown, progress bar and closing note follow from that one number. A banner
 * is a single clickable strip without timed parts, while the other styles hang from a full-screen
 * shade. The panel keeps handles and looks each object up again, because the scene can take the
 * objects away first.
 */
#include "monetization/AdPanel.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "monetization/AdArt.h"
#include "text/Language.h"

namespace monetization {
namespace {

using engine::SceneObject;
using engine::Vec2;

// The panels' layout, in world units from the middle of the screen (y up). The banner's place
// is public (AdPanel.h): the results keep their title clear of it.
namespace layout {
constexpr Vec2 kScreen{35.6f, 20.0f};
constexpr engine::Color kCardShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kVideoShade{0.04f, 0.03f, 0.03f, 0.94f};

// The interstitial: a card a little below the middle, its badge inside its lower left corner,
// the close button inside its upper right one.
constexpr Vec2 kCardSize{21.0f, 13.5f};
constexpr float kCardY = -0.3f;
// Badge and close offsets are measured from the shade at the screen's middle, not from the card,
// so a new kCardY moves the card alone. The badge lands at (-8.9, -6.35), above the card's lower
// edge at -0.3 - 6.75 = -7.05.
constexpr Vec2 kCardBadge{-kCardSize.x / 2 + 1.6f, -kCardSize.y / 2 + 0.4f};
constexpr Vec2 kCardClose{kCardSize.x / 2 - 0.6f, kCardSize.y / 2 - 0.9f};

// The videos: a picture a little above the middle with its badge on its upper edge, the close
// button and the seconds left in the screen's upper corners, the progress bar along the bottom
// with the reward's note above it.
constexpr Vec2 kVideoSize{28.0f, 15.75f};
constexpr float kVideoY = 0.6f;
constexpr Vec2 kVideoBadge{-kVideoSize.x / 2 + 1.6f, kVideoSize.y / 2};
constexpr Vec2 kVideoClose{kScreen.x / 2 - 1.3f, kScreen.y / 2 - 1.3f};
constexpr Vec2 kCountdown{-kScreen.x / 2 + 1.6f, kScreen.y / 2 - 1.3f};
constexpr float kCountdownSize = 1.1f;
constexpr engine::Color kCountdownInk{1.0f, 0.97f, 0.88f, 1.0f};
constexpr float kBarY = -kScreen.y / 2 + 1.0f;
constexpr Vec2 kBarSize{26.0f, 0.45f};
constexpr engine::Color kTrackColour{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kProgressColour{0.96f, 0.74f, 0.13f, 1.0f};
// The bar is centred at -10 + 1 = -9, which puts the note at -7.4; being 2.4 high, it reaches down
// to -8.6 and clears the bar's top at -8.775.
constexpr Vec2 kDone{0.0f, kBarY + 1.6f};
constexpr Vec2 kDoneSize{13.5f, 2.4f};

constexpr Vec2 kBadgeSize{2.0f, 1.0f};
constexpr Vec2 kCloseSize{1.7f, 1.7f};

// Drawing orders within the panel, from the shade up.
constexpr int kShade = AdPanel::kOrder;
constexpr int kBody = kShade + 1;
constexpr int kBadge = kShade + 2;
constexpr int kTrack = kShade + 2;
constexpr int kClose = kShade + 3;
constexpr int kProgress = kShade + 3;
constexpr int kCountdownOrder = kShade + 3;
constexpr int kDoneOrder = kShade + 4;
}  // namespace layout

SceneObject& part(engine::World& world, std::string name, SceneObject* parent, Vec2 at, int order) {
    SceneObject& o = world.createObject(std::move(name), parent);
    o.setLocalPosition(at);
    o.order = order;
    return o;
}

engine::Image& picture(SceneObject& o, std::string sprite, Vec2 size) {
    return *o.addComponent<engine::Image>(std::move(sprite), size);
}

bool isVideo(AdPanel::Style s) {
    return s == AdPanel::Style::RewardedVideo || s == AdPanel::Style::PartnerVideo;
}

}  // namespace

std::string AdPanel::rootName(Style style) {
    switch (style) {
        case Style::Interstitial: return "AdInterstitial";
        case Style::RewardedVideo: return "AdVideo";
        case Style::PartnerVideo: return "AdPartnerVideo";
        case Style::Banner: return "AdBanner";
    }
    return "Ad";
}

// build() names the button through this too, so a script's lookup and the object stay in step, as
// with AdVideoClose.
std::string AdPanel::closeName(Style style) { return rootName(style) + "Close"; }

AdPanel::AdPanel(engine::World& world, Style style, std::function<void()> onClose,
                 std::function<void()> onTap)
    : style_(style) {
    build(world, std::move(onClose), std::move(onTap));
}

void AdPanel::build(engine::World& world, std::function<void()> onClose, std::function<void()> onTap) {
    // The language is read once here, so a panel already open keeps its pictures when the setting
    // changes.
    const std::string language = text::storedLanguage(world.prefs());
    const auto art = [&](std::string_view path) { return text::localized(path, language); };
    const std::string name = rootName(style_);

    // The banner ends here: without a shade, presses outside the strip still reach the game, and
    // onClose goes unused because there is no close button.
    if (style_ == Style::Banner) {
        SceneObject& strip = part(world, name, nullptr, kBannerCentre, kOrder);
        picture(strip, art(adart::kBanner), kBannerSize).raycastTarget = true;
        strip.addComponent<engine::Button>(kBannerSize)->addClick(std::move(onTap));
        root_ = strip.ref();
        return;
    }

    // A full-screen shade that swallows every press meant for the game underneath.
    SceneObject& shade = part(world, name, nullptr, {}, layout::kShade);
    engine::Image& dim = picture(shade, "", layout::kScreen);
    dim.raycastTarget = true;
    dim.color = isVideo(style_) ? layout::kVideoShade : layout::kCardShade;
    root_ = shade.ref();

    const bool card = style_ == Style::Interstitial;
    const Vec2 size = card ? layout::kCardSize : layout::kVideoSize;
    SceneObject& body = part(world, name + "Body", &shade, {0.0f, card ? layout::kCardY : layout::kVideoY},
                             layout::kBody);
    picture(body, art(card ? adart::kInterstitial : adart::kVideo), size);
    body.addComponent<engine::Button>(size)->addClick(std::move(onTap));

    part(world, name + "Badge", &shade, card ? layout::kCardBadge : layout::kVideoBadge, layout::kBadge)
        .addComponent<engine::Image>(art(adart::kBadge), layout::kBadgeSize);

    SceneObject& close = part(world, closeName(style_), &shade, card ? layout::kCardClose : layout::kVideoClose,
                              layout::kClose);
    picture(close, std::string(adart::kClose), layout::kCloseSize);
    close.addComponent<engine::Button>(layout::kCloseSize)->addClick(std::move(onClose));
    close_ = close.ref();
    // Only the rewarded video can be closed from the first moment; tick() brings up the button for
    // the other two.
    show(close_, style_ == Style::RewardedVideo);

    // An interstitial leaves progress_, countdown_ and done_ unset, and tick() returns before it
    // would use them.
    if (!isVideo(style_)) return;
    SceneObject& track = part(world, name + "Track", &shade, {0.0f, layout::kBarY}, layout::kTrack);
    picture(track, "", layout::kBarSize).color = layout::kTrackColour;
    SceneObject& bar = part(world, name + "Progress", &shade, {0.0f, layout::kBarY}, layout::kProgress);
    engine::Image& fill = picture(bar, "", layout::kBarSize);
    fill.color = layout::kProgressColour;
    fill.fillAmount = 0.0f;
    progress_ = engine::Ref<engine::Image>(&fill);
    SceneObject& count = part(world, name + "Countdown", &shade, layout::kCountdown, layout::kCountdownOrder);
    auto* digits = count.addComponent<engine::Text>("", layout::kCountdownSize);
    digits->color = layout::kCountdownInk;
    countdown_ = engine::Ref<engine::Text>(digits);
    SceneObject& done = part(world, name + "Done", &shade, layout::kDone, layout::kDoneOrder);
    picture(done, art(adart::kVideoDone), layout::kDoneSize);
    done_ = done.ref();
    show(done_, false);
    // A tick of zero seconds writes the first countdown, 6, before any time has passed.
    tick(0.0f);
}

void AdPanel::show(const engine::ObjectRef& ref, bool active) {
    if (SceneObject* o = ref.get()) o->setActive(active);
}

// Everything is worked out from the total time, so a long frame may jump past several thresholds:
// one tick of 7 seconds shows the close button, fills the bar and reports the end together.
bool AdPanel::tick(float seconds) {
    if (gone() || style_ == Style::Banner) return false;
    elapsed_ += seconds;
    if (style_ == Style::Interstitial || style_ == Style::PartnerVideo)
        show(close_, elapsed_ >= kClosableAfter || (style_ == Style::PartnerVideo && ended()));
    if (!isVideo(style_)) return false;
    const float left = std::max(0.0f, kPlaySeconds - elapsed_);
    // Rounding up keeps the last second at 1: after 3.2 seconds 2.8 are left and show as 3, after
    // 5.9 it is still 1, and at 6 the text is cleared.
    if (engine::Text* t = countdown_.get()) t->setText(ended() ? "" : std::to_string(int(std::ceil(left))));
    if (engine::Image* bar = progress_.get()) bar->fillAmount = std::min(1.0f, elapsed_ / kPlaySeconds);
    // The flag lets the end through once. DesktopAd posts the reward notice on this true result,
    // so a repeat would post another.
    if (!ended() || endReported_) return false;
    endReported_ = true;
    show(done_, style_ == Style::RewardedVideo);
    show(close_, true);
    return true;
}

bool AdPanel::gone() const { return !root_.get(); }

// Only the clock moves, so the end still goes through tick() like that of a video played out; the
// maximum never sets a later time back.
void AdPanel::finishNow() { elapsed_ = std::max(elapsed_, kPlaySeconds); }

// Destroys the root, the parent of the other parts, and clears the handle, so a repeated call, or
// one after the scene has gone, does nothing.
void AdPanel::remove() {
    if (SceneObject* o = root_.get()) o->world().destroy(*o);
    root_ = {};
}

}  // namespace monetization
