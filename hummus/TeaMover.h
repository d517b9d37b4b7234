#pragma once
// A plain tea cup: it fills like a served cup and can be moved about and thrown away, but it
// always returns to where it stood and is never handed to a customer.
#include <string>

#include "engine/Component.h"
#include "engine/Sprite.h"

class TeaMover : public engine::Behaviour<TeaMover> {
public:
    static constexpr std::string_view kTypeName = "TeaMover";

    engine::Vec2 mousePosition{};
    engine::Vec2 initialPosition{};
    static inline int processTime = 0;
    std::string FullCup;
    bool locked = false;
    engine::Ref<engine::SpriteRenderer> rend;

    void onCreate() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onCollisionStay(const engine::Collision& c) override;
    void describe(engine::FieldVisitor& v) override;

    void unlockCup() { locked = false; }
    void FillCup();
};
