#pragma once
// The cue over a station that cooks on a clock, the falafel fryer or a tea pot: while it cooks,
// a ring fills clockwise over a dark track with the share of the time done (in twelfths, each
// its own picture, as the grill items' rings); when it is done the ring closes green around a
// tick and the ready sound plays, and the cue goes after `kReadySeconds`.
//
// The cue watches its station (`fryer` or `pot`, scene configuration) and counts the cooking's
// time itself on scaled time, as the station's own delayed calls do. Its children are the track,
// the tick and the ring.
#include <array>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/TeaPot.h"

class CookingCue : public engine::Behaviour<CookingCue> {
public:
    static constexpr std::string_view kTypeName = "CookingCue";
    static constexpr int kRingSteps = 12;
    static constexpr float kReadySeconds = 1.2f;

    engine::Ref<FalafelProcessor> fryer;  // the station watched: one of the two
    engine::Ref<TeaPot> pot;
    engine::ObjectRef track, tick;
    engine::Ref<engine::Image> ring;
    std::string ringPictures;  // followed by 1 to 12
    engine::Ref<engine::AudioSource> readySound;

    float elapsed = 0.0f;   // seconds of the cooking so far
    int ringStep = 0;       // twelfths of the ring shown; 0 while the cue is hidden
    float readyLeft = 0.0f; // seconds the ready tick still shows

    // The twelfths of the ring after `elapsed` of `duration` seconds: 1 at the start, 12 at the end.
    static int stepFor(float elapsed, float duration);

    void onCreate() override;
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override;

private:
    enum class Look { Hidden, Cooking, Ready };
    bool cooking() const;
    float duration() const;
    void show(Look look, int step);

    bool wasCooking_ = false;
    Look look_ = Look::Hidden;
    std::array<std::string, kRingSteps + 1> names_;
};
