#pragma once
// What a bought step shows on a kitchen station when the station itself does not change (a
// better price, say): a small mark with a star for each step bought (`picture` followed by the
// step, 1 to 3), none before the first. The first time a level shows a new step, the mark pops
// in a second after the level opens, with a burst of sparkles (`sparkles`), as the dining room's
// pieces do (core/NewStep). While the station is still closed (`closedBy` says so) the mark
// does not show, and its step stays new for the level where the station opens.
#include <string>

#include "core/NewStep.h"
#include "core/StationBadge.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace core {

class StationStepMark : public engine::Behaviour<StationStepMark> {
public:
    static constexpr std::string_view kTypeName = "StationStepMark";

    // Scene configuration.
    std::string upgrade;                 // the upgrade's key: "RegPrice"
    std::string picture = "GUI/StepMark";
    engine::ObjectRef sparkles;          // a burst of sparkles, played once with the pop
    engine::Ref<StationBadge> closedBy;  // the station's "level N" badge, if it has one

    int step = 0;        // the step shown (read on creation)
    bool isNew = false;  // the moment plays

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    NewStep moment_;
    bool burst_ = false;
};

}  // namespace core
