/*
 * Runs the shop's purchases from one catalogue, which both names the products to register and sets
 * what each pays out. Creating the component starts initialization unless a controller already
 * exists, and the service's answers come back through Listener to the static handlers.
 * OnInitialized fills the two shared handles, which BuyProductID needs before it can start a
 * payment. Starting one credits nothing: the balance changes only in ProcessPurchase, which checks
 * the saved transaction ids first and then writes the balance and the id to the same preference
 * store.
 */
#include "monetization/IAPManager.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/ProgressKeys.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "core/Credit.h"

using monetization::PurchaseProcessingResult;

// Both stay null until OnInitialized stores them, and nothing here clears them again, so an
// IAPManager created later reuses the same controller.
std::shared_ptr<monetization::StoreController> IAPManager::m_StoreController;
std::shared_ptr<monetization::ExtensionProvider> IAPManager::m_StoreExtensionProvider;

// The amount column decides the credit, not the product id: "dia10h" pays 1000 diamonds. A new
// pack needs a row here and a larger array size in the header's declaration too.
const IAPManager::Pack IAPManager::kCatalogue[15] = {
    {PRODUCT_5K_GOLD, true, 5000},       {PRODUCT_20K_GOLD, true, 20000},
    {PRODUCT_35K_GOLD, true, 35000},     {PRODUCT_60K_GOLD, true, 60000},
    {PRODUCT_100K_GOLD, true, 100000},   {PRODUCT_200K_GOLD, true, 200000},
    {PRODUCT_500K_GOLD, true, 500000},   {PRODUCT_1M_GOLD, true, 1000000},
    {PRODUCT_10_DIA, false, 10},         {PRODUCT_35_DIA, false, 35},
    {PRODUCT_70_DIA, false, 70},         {PRODUCT_350_DIA, false, 350},
    {PRODUCT_10H_DIA, false, 1000},      {PRODUCT_25H_DIA, false, 2500},
    {PRODUCT_50H_DIA, false, 5000},
};

// What the purchase service holds on to: it forwards to the class-wide handlers, with the
// World's preference store, for as long as the service lives.
class IAPManager::Listener final : public monetization::StoreListener {
public:
    // Holds a reference, not a copy, so the preference store must outlive the service that keeps
    // this listener.
    explicit Listener(engine::PrefStore& prefs) : prefs_(prefs) {}
    void OnInitialized(std::shared_ptr<monetization::StoreController> controller,
                       std::shared_ptr<monetization::ExtensionProvider> extensions) override {
        IAPManager::OnInitialized(std::move(controller), std::move(extensions));
    }
    void OnInitializeFailed(monetization::InitializationFailureReason reason) override {
        IAPManager::OnInitializeFailed(reason);
    }
    PurchaseProcessingResult ProcessPurchase(const monetization::PurchaseEvent& purchase) override {
        return IAPManager::ProcessPurchase(prefs_, purchase);
    }
    void OnPurchaseFailed(const monetization::Product& product,
                          monetization::PurchaseFailureReason reason) override {
        IAPManager::OnPurchaseFailed(product, reason);
    }

private:
    engine::PrefStore& prefs_;
};

// Matches the whole id exactly; nullptr means the id is not in the catalogue, and callers must
// check for it.
const IAPManager::Pack* IAPManager::findPack(std::string_view productId) {
    const auto it = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                                 [&](const Pack& p) { return p.id == productId; });
    return it == std::end(kCatalogue) ? nullptr : &*it;
}

void IAPManager::onCreate() {
    if (!m_StoreController) InitializePurchasing();
}

bool IAPManager::IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }

// With no service, or after a failed initialization, the handles stay null, so the next IAPManager
// created tries again.
void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    auto* service = world().platformService<monetization::PurchaseService>();
    if (!service) {
        engine::logLine("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
        return;
    }
    monetization::ConfigurationBuilder builder;
    for (const Pack& pack : kCatalogue)
        builder.AddProduct(std::string(pack.id), monetization::ProductType::Consumable);
    service->Initialize(std::make_shared<Listener>(world().prefs()), builder);
}

void IAPManager::BuyProductID(std::string_view productId) {
    // This check also guards the dereference of m_StoreController below, which is null until
    // initialization succeeds.
    if (!IsInitialized()) {
        engine::logLine("BuyProductID FAIL. Not initialized.");
        return;
    }
    const monetization::Product* product = m_StoreController->productWithID(productId);
    if (!product || !product->availableToPurchase) {
        engine::logLine(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::logLine("Purchasing product asychronously: '" + product->definition.id + "'");
    m_StoreController->InitiatePurchase(*product);
}

void IAPManager::OnInitialized(std::shared_ptr<monetization::StoreController> controller,
                               std::shared_ptr<monetization::ExtensionProvider> extensions) {
    engine::logLine("OnInitialized: PASS");
    m_StoreController = std::move(controller);
    m_StoreExtensionProvider = std::move(extensions);
}

void IAPManager::OnInitializeFailed(monetization::InitializationFailureReason reason) {
    engine::logLine("OnInitializeFailed InitializationFailureReason:" +
                    std::string(monetization::reasonName(reason)));
}

namespace {

// Splits the saved string at whitespace, oldest id first; an empty string gives an empty list.
std::vector<std::string> creditedIds(const engine::PrefStore& prefs) {
    std::istringstream in(keys::read(prefs, keys::CreditedPurchases));
    std::vector<std::string> ids;
    for (std::string id; in >> id;) ids.push_back(id);
    return ids;
}

// Appends the newest id and drops the oldest beyond the limit: with 32 saved, the new one makes 33
// and the first is erased. The ids are joined by single blanks, the form creditedIds reads back.
void rememberCredited(engine::PrefStore& prefs, std::vector<std::string> ids, const std::string& id) {
    ids.push_back(id);
    if (ids.size() > IAPManager::kRememberedPurchases)
        ids.erase(ids.begin(), ids.end() - IAPManager::kRememberedPurchases);
    std::string joined;
    for (const std::string& s : ids) joined += (joined.empty() ? "" : " ") + s;
    keys::write(prefs, keys::CreditedPurchases, joined);
}

}  // namespace

PurchaseProcessingResult IAPManager::ProcessPurchase(engine::PrefStore& prefs,
                                                     const monetization::PurchaseEvent& purchase) {
    const std::string& productId = purchase.purchasedProduct.definition.id;
    const Pack* pack = findPack(productId);
    if (!pack) {
        engine::logLine("ProcessPurchase: FAIL. Unrecognized product: '" + productId + "'");
        // Complete, not Pending: a pending transaction would be delivered again after each later
        // initialization, and the catalogue would still have no pack for it.
        return PurchaseProcessingResult::Complete;
    }
    // A transaction id never has blanks in a real store; one that has is kept out of the list.
    const std::string& id = purchase.transactionID;
    // The list is separated by blanks, so an id such as "a b" would be read back as two ids and
    // never match itself.
    const bool recordable = !id.empty() && id.find_first_of(" \t\n") == std::string::npos;
    std::vector<std::string> ids = creditedIds(prefs);
    // The check has to come before the balance is written, since a redelivered transaction carries
    // the same id as the one already paid out.
    if (recordable && std::find(ids.begin(), ids.end(), id) != ids.end()) {
        engine::logLine("ProcessPurchase: '" + productId + "' transaction " + id +
                        " was credited before; completing it again");
        return PurchaseProcessingResult::Complete;
    }
    const keys::IntKey key = pack->gold ? keys::TotalGameMoney : keys::TotalDiamonds;
    // Adds to the saved balance of the chosen currency: "gold5k" passes 5000 with the gold key,
    // "dia35" passes 35 with the diamond key.
    keys::write(prefs, key, creditedBalance(keys::read(prefs, key), pack->amount));
    if (recordable) rememberCredited(prefs, std::move(ids), id);
    return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const monetization::Product& product,
                                  monetization::PurchaseFailureReason reason) {
    engine::logLine("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                    "', PurchaseFailureReason: " + std::string(monetization::reasonName(reason)));
}
