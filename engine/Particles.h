#pragma once
// A simple particle emitter: while playing it emits `rate` particles a second from its object,
// each flying off at `speed` in a random direction within `spread` degrees of `direction`,
// shrinking and fading over `lifetime` seconds of scaled time. stop() ends emission; the
// particles already out finish their lives.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";

    std::string sprite;  // empty: soft round dots
    Color color{1, 1, 1, 0.8f};
    float rate = 20.0f;
    float lifetime = 1.0f;
    float speed = 1.5f;
    float size = 0.4f;
    float direction = 90.0f;  // degrees, 90 is up
    float spread = 30.0f;
    float gravity = 0.0f;
    int burst = 0;  // particles emitted at once by play()
    bool looping = true;
    // Draws among the UI by its drawing order (an effect that belongs to a screen shows over
    // it); otherwise with the world sprites, beneath all UI.
    bool drawWithUi = false;

    struct Particle {
        Vec2 position, velocity;
        float age, life;
    };

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void update() override;
    void describe(FieldVisitor& v) override { v.field("playing", playing_); }

private:
    std::vector<Particle> particles_;
    float pending_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
