#pragma once
// The world map's diamonds label: "TotalDiamonds", following every change in the next frame, less
// what a purchase's gems still carry (`flight`).
#include "core/BalanceFlight.h"
#include "engine/Component.h"
#include "engine/Ui.h"

class MainMenuDiamondsText : public engine::Behaviour<MainMenuDiamondsText> {
public:
    static constexpr std::string_view kTypeName = "MainMenuDiamondsText";

    int Diamonds = 0;
    engine::Ref<engine::Text> DiamondsNum;
    engine::Ref<core::BalanceFlight> flight;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("Diamonds", Diamonds);
        v.field("DiamondsNum", DiamondsNum);
    }

private:
    bool fresh_ = true;
};
