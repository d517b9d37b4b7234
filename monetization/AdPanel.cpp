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

constexpr Vec2 kScreen{35.6f, 20.0f};
constexpr Vec2 kCloseSize{1.7f, 1.7f};
constexpr Vec2 kCardSize{21.0f, 13.5f};
constexpr Vec2 kVideoSize{28.0f, 15.75f};
constexpr Vec2 kBarSize{26.0f, 0.45f};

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

std::string AdPanel::closeName(Style style) { return rootName(style) + "Close"; }

AdPanel::AdPanel(engine::World& world, Style style, std::function<void()> onClose,
                 std::function<void()> onTap)
    : style_(style) {
    build(world, std::move(onClose), std::move(onTap));
}

void AdPanel::build(engine::World& world, std::function<void()> onClose, std::function<void()> onTap) {
    const std::string language = text::storedLanguage(world.prefs());
    const auto art = [&](std::string_view path) { return text::localized(path, language); };
    const std::string name = rootName(style_);

    if (style_ == Style::Banner) {
        SceneObject& strip = part(world, name, nullptr, kBannerCentre, kOrder);
        picture(strip, art(adart::kBanner), kBannerSize).raycastTarget = true;
        strip.addComponent<engine::Button>(kBannerSize)->addClick(std::move(onTap));
        root_ = strip.ref();
        return;
    }

    // A full-screen shade that swallows every press meant for the game underneath.
    SceneObject& shade = part(world, name, nullptr, {}, kOrder);
    engine::Image& dim = picture(shade, "", kScreen);
    dim.raycastTarget = true;
    dim.color = isVideo(style_) ? engine::Color{0.04f, 0.03f, 0.03f, 0.94f}
                                : engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
    root_ = shade.ref();

    const bool card = style_ == Style::Interstitial;
    const Vec2 size = card ? kCardSize : kVideoSize;
    SceneObject& body = part(world, name + "Body", &shade, {0.0f, card ? -0.3f : 0.6f}, kOrder + 1);
    picture(body, art(card ? adart::kInterstitial : adart::kVideo), size);
    body.addComponent<engine::Button>(size)->addClick(std::move(onTap));

    part(world, name + "Badge", &shade, {-size.x / 2 + 1.6f, card ? -size.y / 2 + 0.4f : size.y / 2},
         kOrder + 2)
        .addComponent<engine::Image>(art(adart::kBadge), Vec2{2.0f, 1.0f});

    const Vec2 closeAt = card ? Vec2{size.x / 2 - 0.6f, size.y / 2 - 0.9f}
                              : Vec2{kScreen.x / 2 - 1.3f, kScreen.y / 2 - 1.3f};
    SceneObject& close = part(world, closeName(style_), &shade, closeAt, kOrder + 3);
    picture(close, std::string(adart::kClose), kCloseSize);
    close.addComponent<engine::Button>(kCloseSize)->addClick(std::move(onClose));
    close_ = close.ref();
    show(close_, style_ == Style::RewardedVideo);

    if (!isVideo(style_)) return;
    const float barY = -kScreen.y / 2 + 1.0f;
    SceneObject& track = part(world, name + "Track", &shade, {0.0f, barY}, kOrder + 2);
    picture(track, "", kBarSize).color = {1.0f, 1.0f, 1.0f, 0.25f};
    SceneObject& bar = part(world, name + "Progress", &shade, {0.0f, barY}, kOrder + 3);
    engine::Image& fill = picture(bar, "", kBarSize);
    fill.color = {0.96f, 0.74f, 0.13f, 1.0f};
    fill.fillAmount = 0.0f;
    progress_ = engine::Ref<engine::Image>(&fill);
    SceneObject& count = part(world, name + "Countdown", &shade, {-kScreen.x / 2 + 1.6f, kScreen.y / 2 - 1.3f},
                              kOrder + 3);
    auto* digits = count.addComponent<engine::Text>("", 1.1f);
    digits->color = {1.0f, 0.97f, 0.88f, 1.0f};
    countdown_ = engine::Ref<engine::Text>(digits);
    SceneObject& done = part(world, name + "Done", &shade, {0.0f, barY + 1.6f}, kOrder + 4);
    picture(done, art(adart::kVideoDone), {13.5f, 2.4f});
    done_ = done.ref();
    show(done_, false);
    tick(0.0f);
}

void AdPanel::show(const engine::ObjectRef& ref, bool active) {
    if (SceneObject* o = ref.get()) o->setActive(active);
}

bool AdPanel::tick(float seconds) {
    if (gone() || style_ == Style::Banner) return false;
    elapsed_ += seconds;
    if (style_ == Style::Interstitial || style_ == Style::PartnerVideo)
        show(close_, elapsed_ >= kClosableAfter || (style_ == Style::PartnerVideo && ended()));
    if (!isVideo(style_)) return false;
    const float left = std::max(0.0f, kPlaySeconds - elapsed_);
    if (engine::Text* t = countdown_.get()) t->setText(ended() ? "" : std::to_string(int(std::ceil(left))));
    if (engine::Image* bar = progress_.get()) bar->fillAmount = std::min(1.0f, elapsed_ / kPlaySeconds);
    if (!ended() || endReported_) return false;
    endReported_ = true;
    show(done_, style_ == Style::RewardedVideo);
    show(close_, true);
    return true;
}

bool AdPanel::gone() const { return !root_.get(); }

void AdPanel::finishNow() { elapsed_ = std::max(elapsed_, kPlaySeconds); }

void AdPanel::remove() {
    if (SceneObject* o = root_.get()) o->world().destroy(*o);
    root_ = {};
}

}  // namespace monetization
