// The currency shop on the desktop store: exact pack amounts, purchases that fail or are
// cancelled, products outside the catalogue, purchases before initialization, and crediting
// exactly once when the store delivers a purchase again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "monetization/DesktopStore.h"
#include "monetization/IAPManager.h"
#include "tests/support/TestWorld.h"

namespace {

using monetization::DesktopStore;

// Compares whole lines, so an expected message must match word for word, product id and reason
// included. The tests pass it a fresh takeRecentLogLines() result, so each check sees the lines
// logged since the previous take.
bool logged(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

class IAPManagerTest : public fktest::WorldTest {
protected:
    // Owned by the world, which takes the unique_ptr in SetUp. The fixture keeps a plain pointer
    // to drive the dialog and to count pending transactions.
    DesktopStore* store = nullptr;
    // Points into the current scene. Each build() replaces it, because the component from the
    // earlier scene goes away with that scene.
    IAPManager* iap = nullptr;

    // The IAPManager statics outlive a world, so they are cleared before the new store is added.
    // Otherwise a test could start with the controller left by the previous one.
    void SetUp() override {
        resetClassValues();
        engine::setLogQuiet(true);
        store = &world.addPlatformService(std::make_unique<DesktopStore>(world));
    }
    void TearDown() override {
        resetClassValues();
        engine::setLogQuiet(false);
    }
    // Clears the two static pointers that carry the store connection from scene to scene. The
    // restart test also calls it between its two worlds, since a new process would start with both
    // empty.
    static void resetClassValues() {
        IAPManager::m_StoreController.reset();
        IAPManager::m_StoreExtensionProvider.reset();
    }
    // A scene with an IAPManager, run until the store has answered.
    void build(int framesAfter = 30) {
        // Only the scene is replaced; the store and the static values stay as they were. A second
        // build() in one test therefore shows what a later scene inherits.
        scene([&](engine::World& w) { iap = w.createObject("IAPManager").addComponent<IAPManager>(); });
        frames(framesAfter);
        // Drops the lines logged while starting up, so that a later check cannot be satisfied by
        // an old message.
        engine::takeRecentLogLines();
    }
    // Walks one purchase through to its credit: one frame for the dialog to open, the
    // confirmation, then two frames for the delivery. A failed ASSERT here leaves only this
    // helper, not the calling test, so the test's own checks still run afterwards.
    void buy(std::string_view id) {
        iap->BuyProductID(id);
        frames(1);
        ASSERT_TRUE(store->confirm()) << "the purchase dialog for " << id;
        frames(2);
    }
};

TEST_F(IAPManagerTest, EveryPackCreditsItsExactAmount) {
    // The number in an id is not always the amount: dia10 gives 10 but dia10h gives 1000. Each row
    // therefore states the preference key and the exact credit.
    const struct {
        const char* id;
        const char* key;
        int amount;
    } packs[] = {{"gold5k", "TotalGameMoney", 5000},       {"gold20k", "TotalGameMoney", 20000},
                 {"gold35k", "TotalGameMoney", 35000},     {"gold60k", "TotalGameMoney", 60000},
                 {"gold100k", "TotalGameMoney", 100000},   {"gold200k", "TotalGameMoney", 200000},
                 {"gold500k", "TotalGameMoney", 500000},   {"gold1m", "TotalGameMoney", 1000000},
                 {"dia10", "TotalDiamonds", 10},           {"dia35", "TotalDiamonds", 35},
                 {"dia70", "TotalDiamonds", 70},           {"dia350", "TotalDiamonds", 350},
                 {"dia10h", "TotalDiamonds", 1000},        {"dia25h", "TotalDiamonds", 2500},
                 {"dia50h", "TotalDiamonds", 5000}};
    build();
    ASSERT_TRUE(IAPManager::IsInitialized());
    for (const auto& p : packs) {
        // Both balances are set again for each pack, so passes do not add up. For gold5k the gold
        // must become 1200 + 5000 = 6200 while the diamonds stay at 3. The nonzero start also
        // tells adding from overwriting.
        prefs.setInt("TotalGameMoney", 1200);
        prefs.setInt("TotalDiamonds", 3);
        buy(p.id);
        const int base = std::string(p.key) == "TotalGameMoney" ? 1200 : 3;
        EXPECT_EQ(prefs.getInt(p.key), base + p.amount) << p.id;
        EXPECT_EQ(prefs.getInt(std::string(p.key) == "TotalGameMoney" ? "TotalDiamonds" : "TotalGameMoney"),
                  std::string(p.key) == "TotalGameMoney" ? 3 : 1200)
            << p.id << " touched the other currency";
    }
    // A credited purchase must also be finished with the store, or it would stay pending and be
    // delivered again.
    EXPECT_EQ(store->pendingTransactions(), 0u);
}

TEST_F(IAPManagerTest, TheSamePackTwiceCreditsTwiceButOneTransactionDeliveredTwiceOnce) {
    build();
    buy("gold5k");
    buy("gold5k");
    // Two separate purchases of one product are two transactions, so both count: 5000 + 5000 =
    // 10000. Recognizing repeats by product id instead of by transaction would give 5000 here.
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 10000);
    // Must be set before the purchase it applies to. The single dia10 transaction then arrives
    // twice, and the balance has to be 10, not 20.
    store->deliverNextTwice();
    buy("dia10");
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 10);
    EXPECT_EQ(store->pendingTransactions(), 0u);
}

TEST_F(IAPManagerTest, FailedCancelledAndUnknownPurchasesCreditNothing) {
    build();
    // Applies to the next payment only, so the dia35 purchase below fails for its own reason, the
    // cancellation.
    store->setNextPayment(false);
    iap->BuyProductID("gold20k");
    frames(1);
    // Confirming is not enough for a credit: the payment is declined afterwards, and the 30 frames
    // leave time for that answer to arrive.
    store->confirm();
    frames(30);
    EXPECT_TRUE(logged(engine::takeRecentLogLines(),
                       "OnPurchaseFailed: FAIL. Product: 'gold20k', PurchaseFailureReason: PaymentDeclined"));

    iap->BuyProductID("dia35");
    frames(1);
    store->cancel();
    frames(2);
    EXPECT_TRUE(logged(engine::takeRecentLogLines(),
                       "OnPurchaseFailed: FAIL. Product: 'dia35', PurchaseFailureReason: UserCancelled"));

    // Outside the catalogue (case matters): completed, logged, nothing credited.
    ASSERT_TRUE(store->deliverPurchase("Gold5k"));
    frames(2);
    EXPECT_TRUE(logged(engine::takeRecentLogLines(), "ProcessPurchase: FAIL. Unrecognized product: 'Gold5k'"));
    // An unrecognized product is still finished. Left pending, it would come back at each start
    // without ever being credited.
    EXPECT_EQ(store->pendingTransactions(), 0u);

    // A second purchase while the dialog is open is refused; leaving the scene cancels the dialog.
    iap->Buy70Diamonds();
    // No frame runs between the two calls, so the first purchase is still under way. The refusal
    // must name dia350, the second product, and leave the dialog for dia70 open.
    iap->Buy350Diamonds();
    frames(1);
    EXPECT_TRUE(logged(engine::takeRecentLogLines(),
                       "OnPurchaseFailed: FAIL. Product: 'dia350', PurchaseFailureReason: ExistingPurchasePending"));
    // Loads a new scene while the dia70 dialog is open. Two frames are enough for the dialog to be
    // gone, and iap now points to the new scene's component.
    build(2);
    EXPECT_FALSE(store->dialogOpen());
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 0);

    // The expected line differs from the "Not initialized" one, which shows that the new scene's
    // manager still has the connection made in the first scene. The message is written during the
    // call, so no frame is needed.
    iap->BuyProductID("gold2k");  // the store does not have it
    EXPECT_TRUE(logged(engine::takeRecentLogLines(),
                       "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 0);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 0);
}

TEST_F(IAPManagerTest, BeforeInitializationEveryPackOnlyLogsUntilALaterSceneInitializes) {
    // Has to come before build(), because the manager created there is the one whose
    // initialization must fail.
    store->setNextInitialization(false);
    // With zero frames the request is still unanswered. This covers the waiting state, while the
    // calls after the 30 frames cover the failed state; both must refuse a purchase with the same
    // log line.
    build(0);  // the store has not answered yet
    iap->Buy5KGold();
    EXPECT_TRUE(logged(engine::takeRecentLogLines(), "BuyProductID FAIL. Not initialized."));
    frames(30);  // it answers: initialization failed
    EXPECT_TRUE(logged(engine::takeRecentLogLines(),
                       "OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    EXPECT_FALSE(IAPManager::IsInitialized());
    iap->Buy50HDiamonds();
    frames(2);
    EXPECT_TRUE(logged(engine::takeRecentLogLines(), "BuyProductID FAIL. Not initialized."));
    EXPECT_FALSE(store->dialogOpen());

    // The forced failure covered one attempt, so this manager's own attempt succeeds and the
    // purchase goes through normally.
    build();  // the next scene's IAPManager tries again
    ASSERT_TRUE(IAPManager::IsInitialized());
    buy("dia50h");
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 5000);
}

// The game killed after the credit was saved but before the store heard it was done: the store
// delivers the purchase again at the next start, and it is not credited twice.
TEST_F(IAPManagerTest, APurchaseDeliveredAgainAfterARestartIsCreditedOnce) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    // Removing the folder first clears transactions that an aborted run with the same id may have
    // left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fk-iap-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    prefs.setInt("TotalGameMoney", 100);
    {
        // The two worlds share the preferences and the data folder. These stand for what survives
        // on disk when the game is killed; the rest of the first world's state goes with it.
        engine::World first(prefs, text, audio);
        first.setDataFolder(folder.string());
        auto& firstStore = first.addPlatformService(std::make_unique<DesktopStore>(first));
        first.loadSceneWith(100, "Shop", [&](engine::World& w) {
            iap = w.createObject("IAPManager").addComponent<IAPManager>();
        });
        for (int i = 0; i < 30; ++i) first.frame(kFrame);
        // Set after initialization and before the purchase, so the credit is saved while the store
        // keeps the transaction open. That is the gap between the two steps that this test is
        // about.
        firstStore.holdFinishing(true);
        iap->Buy5KGold();
        first.frame(kFrame);
        ASSERT_TRUE(firstStore.confirm());
        for (int i = 0; i < 3; ++i) first.frame(kFrame);
        // 100 + 5000 = 5100 is already saved, yet one transaction is still pending.
        EXPECT_EQ(prefs.getInt("TotalGameMoney"), 5100);
        EXPECT_EQ(firstStore.pendingTransactions(), 1u);
    }  // "killed": the store never finished the transaction
    resetClassValues();
    engine::World second(prefs, text, audio);
    // The folder must be set before the store is added: the pending transaction is expected below
    // before any frame has run.
    second.setDataFolder(folder.string());
    auto& secondStore = second.addPlatformService(std::make_unique<DesktopStore>(second));
    EXPECT_EQ(secondStore.pendingTransactions(), 1u);
    second.loadSceneWith(100, "Shop", [](engine::World& w) { w.createObject("IAPManager").addComponent<IAPManager>(); });
    for (int i = 0; i < 30; ++i) second.frame(kFrame);
    // A second credit would make this 10100. The repeated delivery must still be finished, which
    // is why the pending count drops to 0 although no money is added.
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 5100);
    EXPECT_EQ(secondStore.pendingTransactions(), 0u);
    std::filesystem::remove_all(folder);
}

}  // namespace
