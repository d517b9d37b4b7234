#pragma once
// The saved progress carried out and in as a file (core/ProgressFile.h), on every screen.
//
// Out: the settings row hands a copy over (the desktop writes it into the player's Documents
// folder, else their home, and says where; a page offers it as a download). In: a page's row
// opens the browser's file picker; on the desktop the row says to drop the file on the window,
// and a file dropped on any screen is taken. A file handed in is read and checked whole first:
// a sound one replaces the progress, and the world map starts again with it; any other file
// changes nothing. A sound file is not taken at once: a question (`Question`) shows what the file
// holds against what the player has now (gold, diamonds, the highest level open in each
// restaurant, the file's date); only "confirm" replaces the progress, after a copy of the
// progress as it was is written to the data folder (kSafetyCopy, the last one kept; importing it
// undoes the import). While the question is open further files wait. Either way the player is
// told in their language, by the save notice. While the save cannot be written nothing is
// brought in (it would be merged, not replaced, later).
//
// Console: `progress export FILE` writes the copy to a new file FILE; `progress import FILE`
// hands FILE in as a drop would and runs a frame, so a sound file's question is then open
// (`click ConfirmImport` / `click CancelImport`, docs/automation.md).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ProgressFile.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace engine {
class Console;
class World;
}  // namespace engine

class ProgressTransfer : public engine::Behaviour<ProgressTransfer> {
public:
    static constexpr std::string_view kTypeName = "ProgressTransfer";

    static constexpr std::string_view kSafetyCopy = "progress-before-import.fksave";

    // Scene configuration: the question before a file replaces the progress, and its words.
    engine::ObjectRef Question;
    engine::Ref<engine::Text> Words;
    // Called as the question opens: a level pauses itself, as when the window loses focus.
    std::function<void()> whileAsking;

    // Takes a file handed in since the last frame (none while the question is open).
    void onCreate() override;
    void update() override;
    // The question's answers.
    void ConfirmImport();
    void CancelImport();
    void describe(engine::FieldVisitor& v) override;

    // The settings rows' work.
    static void handOver(engine::World& world);
    static void askForFile(engine::World& world);

    static void registerCommands(engine::Console& console);
    // Shows a notice over the current screen (and the next ones until dismissed): the words in
    // both languages, logical order, lines broken at '\n'.
    static void tell(engine::World& world, std::string arabic, std::string english);

    // The question's words in both languages: the file's progress against the player's.
    struct Comparison {
        std::string arabic, english;
    };
    static Comparison compare(const progressfile::Summary& file, const progressfile::Summary& now);

private:
    struct Pending {
        std::string path;
        progressfile::Rows rows;
    };
    std::optional<Pending> pending_;
    void ask(Pending file);
};
