#pragma once
// The small badge beside a kitchen station that opens at a later level. While the station is
// still closed (the restaurant's "LastUnlocked" is below `openFrom`) the badge says "level N"
// and the objects in `dimmed` (the station's empty place mats) fade back while those in `hidden`
// (the padlocks of its places) do not show, so that the closed station reads as a quiet
// silhouette rather than a wall of padlocks. On the level where the
// station opens (the level played is `openFrom`) it says "new" for a few seconds, with a little
// pulse, and then goes. Otherwise it hides at once.
//
// While closed, `closedTap` (a button over the station that never clicks) takes a tap on the
// station, so the builder can say from which level it opens; it is off otherwise.
//
// The builder sets the pictures in the stored language; child 0 is the number's label.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace core {

class StationBadge : public engine::Behaviour<StationBadge> {
public:
    static constexpr std::string_view kTypeName = "StationBadge";
    static constexpr float kNewSeconds = 4.0f;
    static constexpr float kDimmedAlpha = 0.35f;

    enum class Mode { Hidden, Closed, New };

    std::string restaurant;   // "HummusRestLevel"
    int openFrom = 0;         // the level from which the station is offered
    std::string closedPicture, newPicture;
    std::vector<engine::ObjectRef> dimmed, hidden;
    engine::ObjectRef closedTap;
    Mode mode = Mode::Hidden;

    // What the badge shows, given the highest level unlocked and the level being played.
    static Mode modeFor(int lastUnlocked, int levelPlayed, int openFrom);

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    float shown_ = 0.0f;
};

}  // namespace core
