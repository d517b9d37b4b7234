#pragma once
// Engine time. Scaled time drives per-frame movement, delayed calls and physics; at time scale 0
// scaled time, delayed calls and physics stand still while per-frame updates and the pointer go on.

namespace engine {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;  // one physics step

    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // this frame's scaled elapsed time
    float unscaledDeltaTime = 0.0f;  // this frame's real elapsed time
    double time = 0.0;               // scaled game time since start
    double unscaledTime = 0.0;
    double fixedAccumulator = 0.0;   // scaled time not yet consumed by physics steps
    unsigned long long frameCount = 0;
};

}  // namespace engine
