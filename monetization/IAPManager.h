#pragma once
// The currency shop's link to the platform's purchase service: it initializes the service once
// per run, starts the purchases of the fifteen pack buttons and credits each pack bought to the
// player's saved gold or diamonds.
//
// The service keeps the listener it was initialized with for the rest of the run, beyond the
// scene of the IAPManager that initialized it, so the notification handlers are class-wide:
// they touch only the class-wide handles, the preference store and the log.
//
// A purchase is credited exactly once and finished only once its credit is on disk: its
// transaction id is saved with the credit, in the same frame (so in the same store commit), the
// service is answered Pending, and the purchase is confirmed to it in a later frame, once the
// preference store reports that commit saved (checked by the per-frame update of the shop's
// IAPManager; a purchase left unconfirmed when the game stops is delivered again at the next
// start). A transaction delivered again (the game stopped before the
// confirmation) is recognised by its id and not credited twice. Every id is kept: a store may
// hold any number of purchases unfinished.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Prefs.h"
#include "monetization/PurchaseService.h"

class IAPManager : public engine::Behaviour<IAPManager> {
public:
    static constexpr std::string_view kTypeName = "IAPManager";
    // Set when initialization succeeds; shared by every IAPManager for the rest of the run.
    static std::shared_ptr<monetization::StoreController> m_StoreController;
    static std::shared_ptr<monetization::ExtensionProvider> m_StoreExtensionProvider;

    // Purchases credited and answered Pending, each with the store's write mark of its credit;
    // confirmed to the service once that mark is saved. For the rest of the run, like the
    // controller (the service's notifications outlive the scene).
    struct UnconfirmedPurchase {
        monetization::PurchaseEvent purchase;
        uint64_t creditMark = 0;
    };
    static std::vector<UnconfirmedPurchase> unconfirmedPurchases;

    // Runs before the balance labels, so a pack credited this frame is celebrated before they
    // show the new balance.
    static constexpr int kExecutionOrder = -50;

    static constexpr std::string_view PRODUCT_5K_GOLD = "gold5k";
    static constexpr std::string_view PRODUCT_20K_GOLD = "gold20k";
    static constexpr std::string_view PRODUCT_35K_GOLD = "gold35k";
    static constexpr std::string_view PRODUCT_60K_GOLD = "gold60k";
    static constexpr std::string_view PRODUCT_100K_GOLD = "gold100k";
    static constexpr std::string_view PRODUCT_200K_GOLD = "gold200k";
    static constexpr std::string_view PRODUCT_500K_GOLD = "gold500k";
    static constexpr std::string_view PRODUCT_1M_GOLD = "gold1m";
    static constexpr std::string_view PRODUCT_10_DIA = "dia10";
    static constexpr std::string_view PRODUCT_35_DIA = "dia35";
    static constexpr std::string_view PRODUCT_70_DIA = "dia70";
    static constexpr std::string_view PRODUCT_350_DIA = "dia350";
    static constexpr std::string_view PRODUCT_10H_DIA = "dia10h";
    static constexpr std::string_view PRODUCT_25H_DIA = "dia25h";
    static constexpr std::string_view PRODUCT_50H_DIA = "dia50h";

    // The packs in catalogue order: what each one credits.
    struct Pack {
        std::string_view id;
        bool gold;  // else diamonds
        int amount;
    };
    static const Pack kCatalogue[15];
    static const Pack* findPack(std::string_view productId);

    // Packs credited and not yet celebrated, in order (class-wide: the service credits them
    // whatever the scene). The scene's IAPManager celebrates them in its next update; an
    // IAPManager's creation drops those credited before its scene.
    struct Credit {
        const Pack* pack;
        int credited;  // what the balance rose by (less than the pack at the balance's ceiling)
    };
    static std::vector<Credit> creditedToCelebrate;

    // Scene configuration: what a credited pack plays, and what else shows it.
    engine::Ref<engine::AudioSource> creditSound;
    std::function<void(const Credit&)> onCredited;

    void onCreate() override;
    void update() override;
    void InitializePurchasing();
    static bool IsInitialized();

    // The pack buttons' click handlers.
    void Buy5KGold() { BuyProductID(PRODUCT_5K_GOLD); }
    void Buy20KGold() { BuyProductID(PRODUCT_20K_GOLD); }
    void Buy35KGold() { BuyProductID(PRODUCT_35K_GOLD); }
    void Buy60KGold() { BuyProductID(PRODUCT_60K_GOLD); }
    void Buy100KGold() { BuyProductID(PRODUCT_100K_GOLD); }
    void Buy200KGold() { BuyProductID(PRODUCT_200K_GOLD); }
    void Buy500KGold() { BuyProductID(PRODUCT_500K_GOLD); }
    void Buy1MGold() { BuyProductID(PRODUCT_1M_GOLD); }
    void Buy10Diamonds() { BuyProductID(PRODUCT_10_DIA); }
    void Buy35Diamonds() { BuyProductID(PRODUCT_35_DIA); }
    void Buy70Diamonds() { BuyProductID(PRODUCT_70_DIA); }
    void Buy350Diamonds() { BuyProductID(PRODUCT_350_DIA); }
    void Buy10HDiamonds() { BuyProductID(PRODUCT_10H_DIA); }
    void Buy25HDiamonds() { BuyProductID(PRODUCT_25H_DIA); }
    void Buy50HDiamonds() { BuyProductID(PRODUCT_50H_DIA); }
    void BuyProductID(std::string_view productId);

    // The purchase service's notifications.
    static void OnInitialized(std::shared_ptr<monetization::StoreController> controller,
                              std::shared_ptr<monetization::ExtensionProvider> extensions);
    static void OnInitializeFailed(monetization::InitializationFailureReason reason);
    static monetization::PurchaseProcessingResult ProcessPurchase(engine::PrefStore& prefs,
                                                                  const monetization::PurchaseEvent& purchase);
    static void OnPurchaseFailed(const monetization::Product& product,
                                 monetization::PurchaseFailureReason reason);
    // Confirms to the service every unconfirmed purchase whose credit `prefs` has saved.
    static void ConfirmSavedPurchases(engine::PrefStore& prefs);

private:
    class Listener;
};
