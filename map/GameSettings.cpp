/*
 * Keeps the settings panel and the saved preferences in step. The click handlers write the store
 * and leave the rows alone; update() reads the store each frame and picks every row's picture from
 * it, so a change made elsewhere shows too. Sound and music also go through applyAudio, which sets
 * the mute state of both buses from the saved values. A reset replaces the store except for the
 * keys listed by keptByReset, then loads the world map.
 */
#include "map/GameSettings.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/ProgressFile.h"
#include "core/ProgressKeys.h"
#include "core/SceneNumbers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/host/WindowPrefs.h"
#include "map/ProgressTransfer.h"
#include "text/Language.h"

namespace {

// Builds the picture's name from the stem and the state, then has it localized:
// "GUI/SettingsSound" with on true asks for "GUI/SettingsSoundOn". This runs every frame, so the
// sprite is assigned only when the path differs.
void showRow(engine::Image* row, std::string_view stem, bool on, const std::string& language) {
    if (!row) return;
    const std::string path = text::localized(std::string(stem) + (on ? "On" : "Off"), language);
    if (row->sprite != path) row->sprite = path;
}

void showPicture(engine::Image* row, std::string_view picture, const std::string& language) {
    if (!row) return;
    const std::string path = text::localized(picture, language);
    if (row->sprite != path) row->sprite = path;
}

// Any value other than 0 counts as set and goes to 0; a 0 goes to 1.
void toggle(engine::PrefStore& prefs, keys::IntKey key) {
    keys::write(prefs, key, keys::read(prefs, key) ? 0 : 1);
}

// Built on the first call and kept for the whole run. It holds string views, so the key names
// behind them must live as long.
const std::vector<std::string_view>& keptByReset() {
    // What is a setting, not progress, survives; so does the record of the packs paid for with
    // real money, or one the store still holds would be credited again.
    static const std::vector<std::string_view> kept = [] {
        std::vector<std::string_view> k = progressfile::deviceKeys();
        const auto& settings = progressfile::settingKeys();
        k.insert(k.end(), settings.begin(), settings.end());
        k.push_back(keys::CreditedPurchases.name);
        return k;
    }();
    return kept;
}

}  // namespace

void GameSettings::applyAudio(engine::World& world) {
    world.audio().setMuted(engine::AudioBus::Sound, keys::read(world.prefs(), keys::SoundOff) != 0);
    world.audio().setMuted(engine::AudioBus::Music, keys::read(world.prefs(), keys::MusicOff) != 0);
}

void GameSettings::update() {
    const engine::PrefStore& prefs = world().prefs();
    // Read again each frame, so a newly chosen language reaches all the rows without a notice to
    // this panel.
    const std::string language = text::storedLanguage(prefs);
    // The sound and music keys store "off", so they are negated here: SoundOff 0 shows the On
    // picture. Full screen and the relaxed pace store "on" and are passed as they are.
    showRow(SoundRow.get(), "GUI/SettingsSound", !keys::read(prefs, keys::SoundOff), language);
    showRow(MusicRow.get(), "GUI/SettingsMusic", !keys::read(prefs, keys::MusicOff), language);
    showRow(FullscreenRow.get(), "GUI/SettingsFullscreen",
            prefs.getInt(engine::windowprefs::kFullscreen) != 0, language);
    showRow(RelaxedRow.get(), "GUI/SettingsRelaxed", keys::read(prefs, keys::Relaxed) != 0, language);
    showPicture(LanguageRow.get(), "GUI/SettingsLanguage", language);
    showPicture(ExportRow.get(), "GUI/SettingsExport", language);
    showPicture(ImportRow.get(), "GUI/SettingsImport", language);
    showPicture(ResetRow.get(), "GUI/SettingsReset", language);
}

void GameSettings::ToggleSound() {
    toggle(world().prefs(), keys::SoundOff);
    applyAudio(world());
}

void GameSettings::ToggleMusic() {
    toggle(world().prefs(), keys::MusicOff);
    applyAudio(world());
}

void GameSettings::ToggleFullscreen() {
    engine::PrefStore& prefs = world().prefs();
    // Only the saved key changes here; nothing in this handler touches the window itself.
    prefs.setInt(engine::windowprefs::kFullscreen, prefs.getInt(engine::windowprefs::kFullscreen) ? 0 : 1);
}

void GameSettings::ToggleRelaxed() { toggle(world().prefs(), keys::Relaxed); }

void GameSettings::OpenLanguage() {
    if (auto* panel = LanguagePanel.get()) panel->setActive(true);
}

void GameSettings::ExportProgress() { ProgressTransfer::handOver(world()); }

void GameSettings::ImportProgress() { ProgressTransfer::askForFile(world()); }

void GameSettings::AskReset() {
    if (auto* confirm = ResetConfirm.get()) confirm->setActive(true);
}

void GameSettings::CancelReset() {
    if (auto* confirm = ResetConfirm.get()) confirm->setActive(false);
}

void GameSettings::ConfirmReset() {
    // Must come before the scene load, so that the map's objects are created from the reset store
    // and not from the old progress.
    progressfile::replaceKeeping(world().prefs(), keptByReset(), {});
    engine::logLine("settings: progress reset");
    world().loadScene(scene::kWorldMap);
}

void GameSettings::CloseSettings() {
    // Hides the confirmation first; otherwise its own active state would stay set and it would
    // show again when the panel is reopened.
    CancelReset();
    object().setActive(false);
}

void GameSettings::describe(engine::FieldVisitor& v) {
    v.field("SoundRow", SoundRow);
    v.field("MusicRow", MusicRow);
    v.field("FullscreenRow", FullscreenRow);
    v.field("RelaxedRow", RelaxedRow);
    v.field("LanguageRow", LanguageRow);
    v.field("ExportRow", ExportRow);
    v.field("ImportRow", ImportRow);
    v.field("ResetRow", ResetRow);
    v.field("LanguagePanel", LanguagePanel);
    v.field("ResetConfirm", ResetConfirm);
}
