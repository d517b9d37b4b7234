#pragma once
// A grill customer's speech bubble: the product number it asks for, and its picture. It shows
// `Products1` at the product's bubble picture index, only when `RestName` is "Mashawi"; a mark
// (-1, -2, -3, -5) or a number the grill does not make leaves the picture as it is.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

class itemsProductID : public engine::Behaviour<itemsProductID> {
public:
    static constexpr std::string_view kTypeName = "itemsProductID";
    static constexpr std::string_view kGrillRestName = "Mashawi";

    int ProductID = 0;                         // scene configuration; the customer writes marks
    engine::Ref<engine::SpriteRenderer> rend;  // fetched on creation
    std::vector<std::string> Products1;        // scene configuration: 33 pictures
    std::string RestName;                      // scene configuration: "Mashawi"

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("ProductID", ProductID);
        v.field("rend", rend);
        v.field("Products1", Products1);
        v.field("RestName", RestName);
    }
};
