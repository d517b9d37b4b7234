#pragma once
// The settings panel of the world map, opened by the settings object: sound and music on or
// off, full screen, the relaxed pace (more time in the levels, core/RelaxedPace.h), the language
// panel, the progress carried out to a file and back in (map/ProgressTransfer.h), and "reset
// progress" behind a confirmation. The switches are saved at once
// ("SoundOff", "MusicOff", the window's full-screen key, "Relaxed") and the
// engine's sound buses follow them; each frame the rows show the saved state in the player's
// language. Resetting erases every saved key except the settings and the language, then the
// world map starts again as on a new save.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace engine {
class World;
}

class GameSettings : public engine::Behaviour<GameSettings> {
public:
    static constexpr std::string_view kTypeName = "GameSettings";

    // Scene configuration.
    engine::Ref<engine::Image> SoundRow, MusicRow, FullscreenRow, RelaxedRow, LanguageRow, ExportRow, ImportRow,
        ResetRow;
    engine::ObjectRef LanguagePanel;  // the language choice's own panel
    engine::ObjectRef ResetConfirm;   // the confirmation card, hidden until asked

    void update() override;

    // Click handlers.
    void ToggleSound();
    void ToggleMusic();
    void ToggleFullscreen();
    void ToggleRelaxed();
    void OpenLanguage();
    void ExportProgress();
    void ImportProgress();
    void AskReset();
    void ConfirmReset();
    void CancelReset();
    void CloseSettings();

    void describe(engine::FieldVisitor& v) override;

    // The saved sound and music settings applied to the engine's buses (at start-up too).
    static void applyAudio(engine::World& world);
};
