#pragma once
// The saved progress carried out and in as a file (core/ProgressFile.h), on every screen.
//
// Out: the settings row hands a copy over (the desktop writes it into the player's Documents
// folder, else their home, and says where; a page offers it as a download). In: a page's row
// opens the browser's file picker; on the desktop the row says to drop the file on the window,
// and a file dropped on any screen is taken. A file handed in is read and checked whole first:
// a sound one replaces the progress, and the world map starts again with it; any other file
// changes nothing. Either way the player is told in their language, by the save notice. While
// the save cannot be written nothing is brought in (it would be merged, not replaced, later).
//
// Console: `progress export FILE` writes the copy to a new file FILE; `progress import FILE`
// hands FILE in as a drop would and runs a frame (docs/automation.md).
#include <string>

#include "engine/Component.h"

namespace engine {
class Console;
class World;
}  // namespace engine

class ProgressTransfer : public engine::Behaviour<ProgressTransfer> {
public:
    static constexpr std::string_view kTypeName = "ProgressTransfer";

    // Takes a file handed in since the last frame.
    void update() override;

    // The settings rows' work.
    static void handOver(engine::World& world);
    static void askForFile(engine::World& world);

    static void registerCommands(engine::Console& console);
    // Shows a notice over the current screen (and the next ones until dismissed): the words in
    // both languages, logical order, lines broken at '\n'.
    static void tell(engine::World& world, std::string arabic, std::string english);
};
