/*
 * Copies the store's current price text to the label on update, writing only when it differs.
 */
#include "monetization/ShopPrice.h"

#include "engine/World.h"
#include "monetization/IAPManager.h"

namespace monetization {

void ShopPrice::update() {
    engine::Text* text = label.get();
    if (!text) return;
    const Product* product =
        IAPManager::IsInitialized() ? IAPManager::m_StoreController->productWithID(productId) : nullptr;
    // The conditional yields a temporary string, which this const reference keeps alive to the end
    // of the function.
    const std::string& price = product ? product->localizedPriceString : std::string(kUnknown);
    if (text->text() != price) text->setText(price);
}

}  // namespace monetization
