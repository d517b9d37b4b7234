#pragma once
// A pack's price on its price tag, as the purchase service states it; a dash until the service
// has been initialized (or when it does not offer the product).
#include <string>

#include "engine/Component.h"
#include "engine/Ui.h"

namespace monetization {

class ShopPrice : public engine::Behaviour<ShopPrice> {
public:
    static constexpr std::string_view kTypeName = "ShopPrice";
    static constexpr const char* kUnknown = "-";

    // Scene configuration.
    std::string productId;
    engine::Ref<engine::Text> label;

    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("productId", productId);
        v.field("label", label);
    }
};

}  // namespace monetization
