#pragma once
// What the game needs from the platform's in-app purchase service, and nothing more: a
// configuration of consumable products for the standard store, initialization with a listener,
// the controller's products and purchases, and the four notifications. The service is a
// platform service (engine/PlatformService.h): its notifications reach the listener at the
// frame's delivery point, on the frame's thread. It keeps the listener it was initialized with
// for the rest of the run.
//
// A purchase the listener answers Complete is finished at once. One it answers Pending stays
// pending in the service until the game confirms it (ConfirmPendingPurchase), and is delivered
// again after every initialization until then (a phone store does the same after a crash).
// Transaction ids are unique: the service never hands out one it has used before.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlatformService.h"

namespace monetization {

enum class ProductType { Consumable };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
std::string_view reasonName(InitializationFailureReason reason);
std::string_view reasonName(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// The products a game asks the standard store for.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type);
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    std::string localizedPriceString;  // as the store shows it ("$0.99")
};

// A completed payment: the product and the store's id of this one transaction.
struct PurchaseEvent {
    Product purchasedProduct;
    std::string transactionID;
};

enum class PurchaseProcessingResult { Complete, Pending };

class StoreController {
public:
    virtual ~StoreController() = default;
    // The product with this identifier; nullptr when the store does not have it.
    virtual const Product* productWithID(std::string_view id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    // Finishes a purchase the listener answered Pending, once the game has kept what it bought.
    virtual void ConfirmPendingPurchase(const PurchaseEvent& purchase) = 0;
};

// Store-specific extras. The game only needs to know that there is one.
class ExtensionProvider {
public:
    virtual ~ExtensionProvider() = default;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<ExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService : public engine::PlatformService {
public:
    virtual void Initialize(std::shared_ptr<StoreListener> listener,
                            const ConfigurationBuilder& configuration) = 0;
};

}  // namespace monetization
