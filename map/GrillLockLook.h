#pragma once
// What the map shows of the grill's lock: while it is locked (its "MashawiRestUnlocked" is 1 or
// more) the objects of `whileLocked` show (the padlock and price over the restaurant, the
// window's owner, price and video lines); once it is open those of `whenOpen` show instead (the
// window's welcome line). Polled, so a purchase or the last video shows in the next frame.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class GrillLockLook : public engine::Behaviour<GrillLockLook> {
public:
    static constexpr std::string_view kTypeName = "GrillLockLook";

    std::vector<engine::ObjectRef> whileLocked, whenOpen;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("whileLocked", whileLocked);
        v.field("whenOpen", whenOpen);
    }
};
