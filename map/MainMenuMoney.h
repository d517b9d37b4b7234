#pragma once
// The world map's gold label: "TotalGameMoney", following every change in the next frame, less
// what a purchase's coins still carry (`flight`).
#include "core/BalanceFlight.h"
#include "engine/Component.h"
#include "engine/Ui.h"

class MainMenuMoney : public engine::Behaviour<MainMenuMoney> {
public:
    static constexpr std::string_view kTypeName = "MainMenuMoney";

    int totalGameMoney = 0;
    engine::Ref<engine::Text> totalGameIncomeNum;
    engine::Ref<core::BalanceFlight> flight;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("totalGameMoney", totalGameMoney);
        v.field("totalGameIncomeNum", totalGameIncomeNum);
    }

private:
    bool fresh_ = true;
};
