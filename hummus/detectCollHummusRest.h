#pragma once
// A product on the counter: a bread, a container or a cup of tea. Toppings dropped onto it
// change its product number; dragged onto a customer whose open bubble asks for that number it
// is handed over, otherwise it flies back to where it was made. The trash takes it at once.
//
// Hand-offs go through class-wide values: the customers read `toDestroy1..3` in their own update,
// which must therefore run before every product's (products clear the flags first).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

class detectCollHummusRest : public engine::Behaviour<detectCollHummusRest> {
public:
    static constexpr std::string_view kTypeName = "detectCollHummusRest";

    int ProductID = 0;
    static inline std::string objectName;
    static inline std::string objectName2;
    static inline bool isDestroied = false;
    static inline bool isDestroied2 = false;
    static inline int typeOfMover = 0;
    engine::Vec2 mousePosition{};
    engine::Vec2 objectPosition{};
    engine::Ref<engine::SpriteRenderer> rend;
    static inline std::string CustomerName;
    static inline int PassID1 = 0, PassID2 = 0, PassID3 = 0;
    static inline bool toDestroy1 = false, toDestroy2 = false, toDestroy3 = false;
    std::vector<std::string> Products1;
    bool isTea = false;
    static inline int processTime = 0;
    bool locked = false;

    void onCreate() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onCollisionBegin(const engine::Collision& c) override;
    void onCollisionEnd(const engine::Collision& c) override;
    void describe(engine::FieldVisitor& v) override;

    void unlockCup();
    void FillCup();

private:
    bool raised_ = false;  // the press enlarged the product; the release shrinks it back
    void grow(float by);
    void showPicture(int index);
    void topWith(int kind);
    // Hands the product to the delivery target if it is close enough and matches an open slot.
    bool handOver();
};
