#pragma once
// How the saved progress meets a run that played without it: a save that could not be read when
// the game started is merged, once it can be read, with what the run did meanwhile (the store's
// PrefMergeRule). Nothing the player had is lost:
// - gold, diamonds and experience: the save's amount plus what the run earned (its value minus
//   the one it started from), a saturating sum;
// - progress (levels unlocked, best stars, the player level, every upgrade, the tutorial seen):
//   the higher of the two;
// - the grill's videos still to watch: the save's count minus the videos the run watched;
// - the purchases credited: the save's list, then the run's ids it lacks;
// - the player's choices (the language, sound, music, the relaxed pace): the run's, the latest
//   made;
// - every other key (the upgrade picked in a menu, the window's place): the save's value.
#include <string_view>

#include "engine/Prefs.h"

engine::PrefValue mergeProgress(std::string_view key, const engine::PrefValue* started,
                                const engine::PrefValue& saved, const engine::PrefValue& run);
