#pragma once
// A customer's speech bubble: the number of the product it asks for, and its picture. A negative
// number is a mark (-1, -2, -3: bubble done or empty; -5: the customer left unserved) and leaves
// the picture as it is.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

class ProductIDs : public engine::Behaviour<ProductIDs> {
public:
    static constexpr std::string_view kTypeName = "ProductIDs";

    int ProductID = 0;
    engine::Ref<engine::SpriteRenderer> rend;  // the bubble's sprite (none on an empty bubble)
    std::vector<std::string> Products1;        // scene configuration: a picture per product number

    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("ProductID", ProductID);
        v.field("rend", rend);
        v.field("Products1", Products1);
    }
};
