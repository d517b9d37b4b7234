#pragma once
// The level list's Spacer: lays its children out in rows of `columns`, top to bottom from its own
// position, one `cell` apart, in sibling order (the list's order); a row reads left to right, or
// right to left for an Arabic reader (`rightToLeft`).
#include "engine/Component.h"
#include "engine/Math.h"

class SpacerGrid : public engine::Behaviour<SpacerGrid> {
public:
    static constexpr std::string_view kTypeName = "SpacerGrid";

    int columns = 10;
    engine::Vec2 cell{2.6f, 3.1f};
    bool rightToLeft = false;

    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("columns", columns);
        v.field("cell", cell);
        v.field("rightToLeft", rightToLeft);
    }
};
