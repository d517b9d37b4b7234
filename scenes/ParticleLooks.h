#pragma once
// The kitchens' named particle looks: one place for how steam and embers move, so every
// station that shows them shows the same.
#include "engine/Particles.h"

namespace scenes::particles {

struct Look {
    engine::Color color;
    float rate, lifetime, speed, spread, size;
};

// Large soft clouds rising slowly over the fryer and the tea pots: they shrink and fade as they
// go, so they start big.
inline constexpr Look kStationSteam{{1.0f, 1.0f, 1.0f, 0.75f}, 9.0f, 1.6f, 1.1f, 24.0f, 1.1f};
// The thinner steam over a grill place while its item cooks.
inline constexpr Look kGrillSteam{{1.0f, 1.0f, 1.0f, 0.6f}, 6.0f, 1.4f, 1.0f, 20.0f, 0.9f};
// Embers rising from an open grill place: small orange dots that fade as they climb.
inline constexpr Look kEmbers{{1.0f, 0.55f, 0.15f, 0.9f}, 5.0f, 0.9f, 1.2f, 40.0f, 0.16f};

inline void apply(engine::ParticleSystem& p, const Look& look) {
    p.color = look.color;
    p.rate = look.rate;
    p.lifetime = look.lifetime;
    p.speed = look.speed;
    p.spread = look.spread;
    p.size = look.size;
}

}  // namespace scenes::particles
