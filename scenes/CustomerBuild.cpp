/*
 * Builds the parts of a customer figure that do not depend on the restaurant, plus the glow that
 * other targets can use too. Each builder adds child objects to the one it is given, sets their
 * look and hands back what the caller must store in its own component. Call order matters, because
 * a child's number follows from when it is created.
 */
#include "scenes/CustomerBuild.h"

#include "engine/Particles.h"

namespace scenes {

DiningSounds DiningSounds::of(LevelBuild& b) {
    // The values fill the struct by position, and as they share one type a swapped pair would
    // still compile.
    return {b.diningSound("RingSound"), b.diningSound("mHappySound"), b.diningSound("mSadSound"),
            b.diningSound("fHappySound"), b.diningSound("fSadSound")};
}

// Each seat's object and place component must land in fields of the same rank; all four objects
// must exist, as each is dereferenced.
void takeSeats(SeatSet& set, const Seats& seats) {
    set.firstPlace = seats.objects[0]->ref();
    set.secondPlace = seats.objects[1]->ref();
    set.thirdPlace = seats.objects[2]->ref();
    set.forthPlace = seats.objects[3]->ref();
    set.firstPlaceC = seats.first;
    set.secondPlaceC = seats.second;
    set.thirdPlaceC = seats.third;
    set.forthPlaceC = seats.forth;
}

engine::Image* buildPatienceBar(engine::World& w, engine::SceneObject& customer, const layouts::CustomerLook& look) {
    engine::SceneObject& bar = w.createObject("serveBar", &customer);
    bar.setLocalPosition(look.patienceBar);
    bar.order = 1;
    auto* fill = bar.addComponent<engine::Image>(look.patienceFill, look.patienceBarSize);
    engine::SceneObject& frame = w.createObject("PatienceBack", &bar);
    frame.order = 0;
    frame.addComponent<engine::Image>(look.patienceBack, look.patienceBarSize);
    bar.setActive(false);
    return fill;
}

engine::ObjectRef buildTargetGlow(engine::World& w, engine::SceneObject& target, engine::Vec2 at, engine::Vec2 size,
                                  int order) {
    engine::SceneObject& glow = w.createObject("TargetGlow", &target);
    glow.setLocalPosition(at);
    // The caller passes an order below the target's own: a customer drawn at -3 uses -5.
    glow.order = order;
    glow.addComponent<engine::SpriteRenderer>("GUI/TargetGlow", size);
    glow.setActive(false);
    return glow.ref();
}

ServingCues buildServingCues(engine::World& w, engine::SceneObject& customer, engine::Vec2 size) {
    // A customer of size 2 by 4 gets a glow of 2.7 by 4.8.
    const engine::ObjectRef glow = buildTargetGlow(w, customer, {0.0f, 0.15f}, {size.x * 1.35f, size.y * 1.2f}, -5);
    engine::SceneObject& hearts = w.createObject("PleasedHearts", &customer);
    hearts.setLocalPosition({0.0f, 1.2f});
    hearts.order = 6;
    auto* p = hearts.addComponent<engine::ParticleSystem>();
    p->sprite = "Particles/Heart";
    p->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // With no steady rate and no looping, the burst of seven is the whole effect.
    p->rate = 0.0f;
    p->burst = 7;
    p->looping = false;
    p->speed = 2.2f;
    p->spread = 80.0f;
    p->gravity = -0.6f;
    p->lifetime = 1.2f;
    p->size = 0.75f;
    engine::SceneObject& sparkle = w.createObject("ServedSparkle", &customer);
    sparkle.order = 6;
    auto* s = sparkle.addComponent<engine::ParticleSystem>();
    s->sprite = "Particles/Sparkle";
    s->color = {1.0f, 0.82f, 0.25f, 1.0f};
    s->rate = 0.0f;
    s->burst = 9;
    s->looping = false;
    s->speed = 3.0f;
    s->spread = 360.0f;
    s->gravity = 0.0f;
    s->lifetime = 0.45f;
    s->size = 0.85f;
    return {glow, hearts.ref(), sparkle.ref()};
}

}  // namespace scenes
