#include "engine/Particles.h"

#include <cmath>
#include <random>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {
// The look of particles needs no reproducible randomness of its own and must not disturb the
// game's seeded random ints, so it has its own generator.
std::minstd_rand& particleRandom() {
    static std::minstd_rand r{2024};
    return r;
}
float unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(particleRandom()); }
}  // namespace

void ParticleSystem::play() {
    playing_ = true;
    particles_.reserve(static_cast<size_t>(rate * lifetime) + static_cast<size_t>(burst) + 8);
    pending_ = static_cast<float>(burst);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::update() {
    const float dt = world().deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_) return;
    pending_ += rate * dt;
    const Vec2 origin = object().position();
    while (pending_ >= 1.0f) {
        pending_ -= 1.0f;
        const float angle = (direction + (unit() - 0.5f) * spread) * 3.14159265f / 180.0f;
        const float v = speed * (0.6f + 0.8f * unit());
        particles_.push_back({origin, {std::cos(angle) * v, std::sin(angle) * v}, 0.0f,
                              lifetime * (0.7f + 0.6f * unit())});
    }
    if (!looping && burst > 0 && pending_ < 1.0f) playing_ = false;
}

}  // namespace engine
