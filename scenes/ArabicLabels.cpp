#include "scenes/ArabicLabels.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuUi.h"
#include "text/TextFixer.h"

namespace scenes {

namespace {

constexpr std::string_view kLabelFont = "fonts/DejaVuSans-Bold.ttf";

// Window pictures are 1000 x 760 pixels shown 15.6 units wide: a point of the picture on the
// window, in units.
constexpr engine::Vec2 onWindow(float px, float py) {
    constexpr float kUnitsPerPixel = 15.6f / 1000.0f;
    return {(px - 500.0f) * kUnitsPerPixel, (380.0f - py) * kUnitsPerPixel};
}

constexpr ArabicLabel kFalafelText{
    "FalafelText",
    "أفضل مطعم حمص وفلافل في العالم، وأنت مالكه الجديد! ابدأ رحلتك وكن سيد المطاعم!",
    onWindow(500, 454), 0.52f, 13.0f};
constexpr ArabicLabel kMashawiTexts[] = {
    {"MashawiText", "كن المالك الجديد لمطعم المشاوي وكن الملك!", onWindow(500, 328), 0.55f, 13.4f},
    {"MashawiText1", "يمكنك شراء المطعم مقابل 30000 ذهب و15 ألماس", onWindow(500, 430), 0.5f, 13.0f},
    {"MashawiText2", "أو شاهد الإعلانات لفتحه مجاناً!", onWindow(420, 520), 0.62f, 10.4f},
};
constexpr ArabicLabel kGoToLevels{"GoToLevelsText", "ابدأ!", {0.0f, 0.05f}, 0.75f, 0.0f};

// Word buttons and tabs carry their word in the middle; the map button's stands under it, on a
// dark pill that keeps it readable on either restaurant's background.
struct MenuLabel {
    std::string_view parent;
    ArabicLabel label;
    bool onButton;  // on the button's face; else on a strip of its own
};
constexpr MenuLabel kMenuLabels[] = {
    {"ShowLevels", {"LevelsBtn", "المراحل", {0.0f, 0.05f}, 0.72f}, true},
    {"ShowUpgrades", {"Upgrades", "التطويرات", {0.0f, 0.05f}, 0.72f}, true},
    {"GoToMap", {"BackToMap", "العودة إلى الخريطة", {1.6f, -1.25f}, 0.52f}, false},
    {"LevelsPage", {"ChooseLevel", "اختر المرحلة", {0.0f, 7.49f}, 1.35f}, true},
    {"KitTab", {"KitchenUpgrades", "المطبخ", {0.0f, 0.05f}, 0.6f}, true},
    {"RestTab", {"RestaurantUpgrades", "المطعم", {0.0f, 0.05f}, 0.6f}, true},
    // The buy buttons' word stands over the price of the selected step.
    {"KitButton", {"UpgradeBtn", "طوّر", {0.0f, 0.36f}, 0.62f}, true},
    {"RestButton", {"UpgradeBtn", "طوّر", {0.0f, 0.36f}, 0.62f}, true},
};

}  // namespace

void addArabicLabel(engine::World& world, std::string_view parentName, const ArabicLabel& l,
                    int order, engine::Color ink) {
    engine::SceneObject* parent = world.findAny(parentName);
    if (!parent) {
        engine::logLine("labels: no object " + std::string(parentName) + " for " + std::string(l.name));
        return;
    }
    engine::Text& text = menuui::label(world, std::string(l.name), parent, l.at, order, l.size, ink);
    text.font = std::string(kLabelFont);
    text.width = l.width;
    text.lineSpacing = 1.3f;  // room for the letters' dots and tails between lines
    text.object().addComponent<TextFixer>()->EnterText = std::string(l.arabic);
}

void addMapLabels(engine::World& world) {
    constexpr int kOnWindow = menuui::kWindowOrder + 3;
    addArabicLabel(world, "FalafelWindow", kFalafelText, kOnWindow, menuui::kDarkInk);
    for (const ArabicLabel& l : kMashawiTexts) addArabicLabel(world, "MashawiWindow", l, kOnWindow, menuui::kDarkInk);
    for (std::string_view enter : {"GoToRest", "GoToMashawiRest"})
        addArabicLabel(world, enter, kGoToLevels, kOnWindow + 1, menuui::kLightInk);
}

}  // namespace scenes

namespace scenes {

void addMenuLabels(engine::World& world, bool pageTitle) {
    for (const MenuLabel& m : kMenuLabels) {
        if (!pageTitle && m.parent == std::string_view("LevelsPage")) continue;
        const engine::SceneObject* parent = world.findAny(m.parent);
        if (!parent) continue;  // this menu has no such button
        if (!m.onButton) {
            const float width = m.label.size * 10.5f;  // the Arabic and the English words fit
            menuui::image(world, std::string(m.label.name) + "Strip", world.findAny(m.parent), m.label.at,
                          parent->order, menuart::kLabelStrip, {width, m.label.size * 1.5f});
        }
        addArabicLabel(world, m.parent, m.label, parent->order + 1, menuui::kLightInk);
    }
}

}  // namespace scenes
