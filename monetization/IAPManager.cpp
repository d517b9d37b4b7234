/*
 * Sells the packs and credits them to the player's saved balance. onCreate() starts the purchase
 * service with the catalogue, BuyProductID() asks it for a purchase, and the Listener passes its
 * answers to the class-wide handlers. ProcessPurchase() writes the credit and answers Pending;
 * update() confirms the purchase once that write is saved, then celebrates. The controller and
 * both lists are static, so they are shared by successive instances.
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

std::shared_ptr<monetization::StoreController> IAPManager::m_StoreController;
std::shared_ptr<monetization::ExtensionProvider> IAPManager::m_StoreExtensionProvider;
// Credited purchases the store has not been told about yet, each with the write mark that must be
// saved first.
std::vector<IAPManager::UnconfirmedPurchase> IAPManager::unconfirmedPurchases;
// Credits already written to the balance that still need their sound and callback.
std::vector<IAPManager::Credit> IAPManager::creditedToCelebrate;

// Each row holds the product id, whether it pays gold (otherwise diamonds) and the amount. The
// same table configures the store and decides the credit, so PRODUCT_25H_DIA adds 2500 diamonds.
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
    explicit Listener(engine::PrefStore& prefs) : prefs_(prefs) {}
    void OnInitialized(std::shared_ptr<monetization::StoreController> controller,
                       std::shared_ptr<monetization::ExtensionProvider> extensions) override {
        IAPManager::OnInitialized(std::move(controller), std::move(extensions));
    }
    void OnInitializeFailed(monetization::InitializationFailureReason reason) override {
        IAPManager::OnInitializeFailed(reason);
    }
    PurchaseProcessingResult ProcessPurchase(const monetization::PurchaseEvent& purchase) override {
        // The class-wide handler has no World to ask, so the listener supplies the preference
        // store. It holds a reference, so the preferences must outlive it.
        return IAPManager::ProcessPurchase(prefs_, purchase);
    }
    void OnPurchaseFailed(const monetization::Product& product,
                          monetization::PurchaseFailureReason reason) override {
        IAPManager::OnPurchaseFailed(product, reason);
    }

private:
    engine::PrefStore& prefs_;
};

// The pointer leads into the static table and stays good for the whole run, which lets a queued
// Credit keep it.
const IAPManager::Pack* IAPManager::findPack(std::string_view productId) {
    const auto it = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                                 [&](const Pack& p) { return p.id == productId; });
    return it == std::end(kCatalogue) ? nullptr : &*it;
}

void IAPManager::onCreate() {
    // Drops only celebrations left from an earlier instance; their money is already written.
    // unconfirmedPurchases is kept, because the store still waits for those confirmations.
    creditedToCelebrate.clear();
    if (!m_StoreController) InitializePurchasing();
}

void IAPManager::update() {
    // Comes before the early return, so confirmations go on in frames with nothing to celebrate.
    ConfirmSavedPurchases(world().prefs());
    if (creditedToCelebrate.empty()) return;
    // The list is moved out first, so a credit added while onCredited runs waits for the next
    // frame and does not disturb the loop.
    const std::vector<Credit> credited = std::move(creditedToCelebrate);
    creditedToCelebrate.clear();
    if (creditSound) creditSound->play();  // once a frame, however many packs came
    for (const Credit& c : credited)
        if (onCredited) onCredited(c);
}

bool IAPManager::IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    auto* service = world().platformService<monetization::PurchaseService>();
    // Without a service the game goes on, and BuyProductID() refuses purchases as not initialized.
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
    if (!IsInitialized()) {
        engine::logLine("BuyProductID FAIL. Not initialized.");
        return;
    }
    // Null for an id the store does not list, and also from a desktop controller whose store has
    // gone.
    const monetization::Product* product = m_StoreController->productWithID(productId);
    if (!product || !product->availableToPurchase) {
        engine::logLine(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::logLine("Purchasing product asychronously: '" + product->definition.id + "'");
    m_StoreController->InitiatePurchase(*product);
}

// Setting both fields is what makes IsInitialized() true and lets BuyProductID() through.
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

bool isCredited(const engine::PrefStore& prefs, const std::string& id) {
    std::istringstream in(keys::read(prefs, keys::CreditedPurchases));
    // Compares whole words: a search in the text would take "t1" as listed when only "t12" is.
    for (std::string listed; in >> listed;)
        if (listed == id) return true;
    return false;
}

// Adds no duplicates by itself; ProcessPurchase() looks the id up first.
void rememberCredited(engine::PrefStore& prefs, const std::string& id) {
    const std::string ids = keys::read(prefs, keys::CreditedPurchases);
    keys::write(prefs, keys::CreditedPurchases, ids.empty() ? id : ids + " " + id);
}

// Waits for everything written so far, the credit included, to be saved.
PurchaseProcessingResult confirmOnceSaved(engine::PrefStore& prefs, const monetization::PurchaseEvent& purchase) {
    auto& waiting = IAPManager::unconfirmedPurchases;
    const auto same = std::find_if(waiting.begin(), waiting.end(), [&](const auto& u) {
        return u.purchase.transactionID == purchase.transactionID;
    });
    // A repeated delivery only moves the mark of the waiting entry forward, so the purchase is
    // confirmed once, after the later write is saved too.
    if (same != waiting.end()) same->creditMark = prefs.writeMark();
    else waiting.push_back({purchase, prefs.writeMark()});
    return PurchaseProcessingResult::Pending;
}

}  // namespace

// Credits a purchase at most once per recorded transaction id, however often the store delivers
// it. Complete lets the store forget the transaction, so for a known pack it is returned only when
// the credit is already saved; otherwise the answer is Pending.
PurchaseProcessingResult IAPManager::ProcessPurchase(engine::PrefStore& prefs,
                                                     const monetization::PurchaseEvent& purchase) {
    const std::string& productId = purchase.purchasedProduct.definition.id;
    const Pack* pack = findPack(productId);
    if (!pack) {
        engine::logLine("ProcessPurchase: FAIL. Unrecognized product: '" + productId + "'");
        // Nothing can be credited for an unknown id, and any other answer would have the store
        // deliver it again after each initialization.
        return PurchaseProcessingResult::Complete;
    }
    // A transaction id never has blanks in a real store; one that has is kept out of the list.
    const std::string& id = purchase.transactionID;
    const bool recordable = !id.empty() && id.find_first_of(" \t\n") == std::string::npos;
    if (recordable && isCredited(prefs, id)) {
        // The credit may have been written but not yet saved. Completing now could lose it: the
        // store would drop its record before the balance is on disk.
        const bool saved = prefs.isSaved(prefs.writeMark());
        engine::logLine("ProcessPurchase: '" + productId + "' transaction " + id +
                        " was credited before; completing it again" + (saved ? "" : " once saved"));
        return saved ? PurchaseProcessingResult::Complete : confirmOnceSaved(prefs, purchase);
    }
    const keys::IntKey key = pack->gold ? keys::TotalGameMoney : keys::TotalDiamonds;
    const int before = keys::read(prefs, key);
    const int after = creditedBalance(before, pack->amount);
    keys::write(prefs, key, after);
    // Written before confirmOnceSaved() takes its mark, so one mark covers both the balance and
    // the id.
    if (recordable) rememberCredited(prefs, id);
    // Celebrates what the balance really gained. If a 5000 pack raises it by only 1200, 1200 is
    // reported. The subtraction is done in long long so that it cannot overflow an int.
    creditedToCelebrate.push_back(
        {pack, static_cast<int>(std::clamp<long long>(static_cast<long long>(after) - before, 0, pack->amount))});
    return confirmOnceSaved(prefs, purchase);
}

void IAPManager::ConfirmSavedPurchases(engine::PrefStore& prefs) {
    if (unconfirmedPurchases.empty() || !m_StoreController) return;
    // A purchase whose mark is not saved yet stays for a later frame. Confirming one also removes
    // it here, so the store is told once per entry.
    std::erase_if(unconfirmedPurchases, [&](const UnconfirmedPurchase& u) {
        if (!prefs.isSaved(u.creditMark)) return false;
        m_StoreController->ConfirmPendingPurchase(u.purchase);
        return true;
    });
}

// There is no credit to take back: the balance changes only in ProcessPurchase(), so a failed
// purchase is just logged.
void IAPManager::OnPurchaseFailed(const monetization::Product& product,
                                  monetization::PurchaseFailureReason reason) {
    engine::logLine("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                    "', PurchaseFailureReason: " + std::string(monetization::reasonName(reason)));
}
