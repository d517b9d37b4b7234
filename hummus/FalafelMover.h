#pragma once
// A falafel portion lying on a falafel place (tag "Falafel"). Dragged onto a plain or hummus
// bread it is eaten up by that bread's next update; anywhere else it flies back to its place.
// While held its collider shrinks, so it touches only the product under it.
#include <string>

#include "engine/Component.h"

class FalafelMover : public engine::Behaviour<FalafelMover> {
public:
    static constexpr std::string_view kTypeName = "FalafelMover";

    engine::Vec2 mousePosition{};
    engine::Vec2 initialPosition{};
    static inline std::string objectName;
    static inline int ProductIDNumber = 0;
    static inline bool toDestroy = false;

    void onCreate() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void describe(engine::FieldVisitor& v) override;

    // Product numbers that take falafel: plain and hummus breads, regular and hamam.
    static bool takesFalafel(int productId);

private:
    void setColliderSize(engine::Vec2 size);
};
