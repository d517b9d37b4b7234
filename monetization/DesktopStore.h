#pragma once
// The platform's purchase service as the desktop build has it: no money changes hands and
// nothing leaves the machine. Initialization answers after a short delay with every product of
// the configuration (prices from its own price list); a purchase opens the game's own dialog
// asking the player to confirm it; a confirmed purchase becomes a transaction that is delivered
// to the listener and finished when the listener answers Complete, or later, when it confirms a
// purchase it answered Pending.
//
// Like a phone store, it keeps unfinished transactions in its own ledger (store.sqlite in the
// data folder; in memory without one) and delivers them again after the next initialization,
// so a purchase paid for is never lost to a crash between payment and credit. A payment is
// taken only once it is on the ledger's disk: while the ledger cannot be written, a confirmed
// purchase fails (PurchasingUnavailable) and costs nothing. Transaction ids carry a random tag
// of the run, so they never repeat, even when the ledger is lost or damaged.
//
// Tests and the console's `store` commands steer it: the next initialization or payment fails,
// the dialog is confirmed or cancelled, a purchase is delivered twice, finishing is held back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Prefs.h"
#include "monetization/NoticeQueue.h"
#include "monetization/PurchaseService.h"

namespace engine {
class World;
}

namespace monetization {

class DesktopStore final : public PurchaseService {
public:
    static constexpr float kAnswerSeconds = 0.3f;

    explicit DesktopStore(engine::World& world);
    ~DesktopStore() override;

    void Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& configuration) override;
    void deliver(float seconds) override;

    // ---- steering (console, tests) ---------------------------------------------------------
    void setNextInitialization(bool succeeds) { nextInit_ = succeeds; }
    void setNextPayment(bool succeeds) { nextPayment_ = succeeds; }
    // Answers the open purchase dialog; false when none is open.
    bool confirm();
    bool cancel();
    bool dialogOpen() const;
    // The next transaction is delivered twice.
    void deliverNextTwice() { twice_ = true; }
    // Held: transactions answered Complete or confirmed stay unfinished until released.
    void holdFinishing(bool hold);
    // Delivers a transaction of any product id, as if it had been bought on another device.
    bool deliverPurchase(const std::string& productId);
    // Transactions paid for and not finished yet.
    size_t pendingTransactions() const { return ledger().size(); }
    // The store's price of a product id (its price list; "$0.99" for an id it does not know).
    static std::string priceOf(std::string_view productId);

private:
    class Controller;
    struct Entry {
        std::string transaction;
        std::string product;
    };

    void answerInitialization(bool ok);
    void startPurchase(const Product& product);
    void openDialog(const Product& product);
    void closeDialog();
    void pay();
    void deliverTransaction(const Entry& entry);
    void finish(const std::string& transaction);
    std::string newTransactionId();
    const Product* product(std::string_view id) const;
    Product describe(const std::string& id) const;
    std::vector<Entry> ledger() const;
    void writeLedger(const std::vector<Entry>& entries);
    engine::PrefStore& book() const;  // the ledger's store, opened on first use

    engine::World& world_;
    mutable std::unique_ptr<engine::PrefStore> ledger_;
    NoticeQueue queue_;
    std::shared_ptr<StoreListener> listener_;
    std::shared_ptr<Controller> controller_;
    std::vector<Product> products_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initializing_ = false;
    std::optional<Product> dialogProduct_;
    engine::ObjectRef dialog_;
    std::optional<bool> nextInit_, nextPayment_;
    bool twice_ = false;
    bool holdFinishing_ = false;
    std::vector<std::string> held_;
    std::string runTag_;
    int issued_ = 0;
};

}  // namespace monetization
