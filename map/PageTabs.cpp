/*
 * Each frame reads whether the levels page is active and restyles both tabs from that alone, so
 * the look follows the page however it was switched.
 */
#include "map/PageTabs.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {

void showTab(engine::SceneObject* tab, bool selected) {
    if (!tab) return;
    const float scale = selected ? PageTabs::kSelectedScale : PageTabs::kMutedScale;
    tab->setLocalScale({scale, scale});
    if (auto* image = tab->getComponent<engine::Image>())
        image->color = selected ? engine::Color::white() : PageTabs::kMuted;
}

}  // namespace

void PageTabs::onCreate() { FK_WIRED(levelsPage && levelsTab, "its levels page and its levels tab"); }

void PageTabs::lateUpdate() {
    const engine::SceneObject* levels = levelsPage.get();
    const bool onLevels = levels && levels->activeSelf();
    engine::SceneObject* upgrades = upgradesTab.get();
    // With no other page the one tab is simply the title of the page showing.
    showTab(levelsTab.get(), onLevels || !upgrades);
    // A missing upgrades tab is null here and showTab skips it. A missing levels page counts as
    // not showing.
    showTab(upgrades, !onLevels);
}
