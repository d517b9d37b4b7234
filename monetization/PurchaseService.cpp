/*
 * Turns the service's failure reasons into fixed text and collects the products a game asks the
 * store for.
 */
#include "monetization/PurchaseService.h"

namespace monetization {

std::string_view reasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new reason lacks its name.
    return "Unknown";
}

std::string_view reasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // The Unknown enumerator and an out-of-range value give the same text, so the name cannot tell
    // them apart.
    return "Unknown";
}

// Returns the builder itself so calls can be chained: adding "a" then "b" leaves them in that
// order. A repeated id is stored again, not merged.
ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
    products_.push_back({std::move(id), type});
    return *this;
}

}  // namespace monetization
