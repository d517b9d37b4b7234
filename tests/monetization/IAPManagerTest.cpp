// The currency shop on the desktop store: exact pack amounts, purchases that fail or are
// cancelled, products outside the catalogue, purchases before initialization, crediting exactly
// once when the store delivers a purchase again, and no purchase lost or doubled by a save that
// cannot be written or a store ledger that is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "monetization/DesktopStore.h"
#include "monetization/IAPManager.h"
#include "scenes/GrillMenu.h"
#include "scenes/HummusMenu.h"
#include "scenes/WorldMap.h"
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
    DesktopStore* store = nullptr;
    IAPManager* iap = nullptr;

    void SetUp() override {
        resetClassValues();
        engine::setLogQuiet(true);
        store = &world.addPlatformService(std::make_unique<DesktopStore>(world));
    }
    void TearDown() override {
        resetClassValues();
        engine::setLogQuiet(false);
    }
    static void resetClassValues() {
        IAPManager::m_StoreController.reset();
        IAPManager::m_StoreExtensionProvider.reset();
        IAPManager::unconfirmedPurchases.clear();
        IAPManager::creditedToCelebrate.clear();
    }
    // A scene with an IAPManager, run until the store has answered.
    void build(int framesAfter = 30) {
        scene([&](engine::World& w) { iap = w.createObject("IAPManager").addComponent<IAPManager>(); });
        frames(framesAfter);
        engine::takeRecentLogLines();
    }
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

// The shop's scenes play the purchase sound when a pack is credited: once for a credit, never
// for a purchase that fails, is cancelled or is delivered again, nor for one credited before
// the scene (in a level, say).
TEST_F(IAPManagerTest, ACreditedPackPlaysThePurchaseSoundOnce) {
    scene(scenes::buildWorldMap);
    frames(30);
    iap = world.findAny("IAPManager")->getComponent<IAPManager>();
    ASSERT_TRUE(IAPManager::IsInitialized());
    const engine::AudioSource* sound = iap->creditSound.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->clip, "Purchase") << "the sound the grill's purchase plays";
    const struct {
        const char* what;
        std::function<void()> act;
        int plays;
    } cases[] = {
        {"bought", [&] { buy("gold5k"); }, 1},
        {"payment declined", [&] { store->setNextPayment(false); iap->BuyProductID("dia10"); frames(1);
                                   store->confirm(); frames(30); }, 0},
        {"cancelled", [&] { iap->BuyProductID("dia10"); frames(1); store->cancel(); frames(2); }, 0},
        {"delivered twice", [&] { store->deliverNextTwice(); buy("dia35"); frames(30); }, 1},
        {"bought on another device", [&] { store->deliverPurchase("gold20k"); frames(30); }, 1},
    };
    for (const auto& c : cases) {
        const int before = sound->playCount();
        c.act();
        EXPECT_EQ(sound->playCount() - before, c.plays) << c.what;
    }
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 25000);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 35);

    // Credited while no shop was on screen: the next shop's scene does not celebrate it late.
    world.loadSceneWith(100, "Elsewhere", [](engine::World&) {});
    store->deliverPurchase("gold5k");
    frames(30);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 30000);
    scene(scenes::buildWorldMap);
    frames(30);
    EXPECT_EQ(world.findAny("IAPManager")->getComponent<IAPManager>()->creditSound->playCount(), 0);
}

// A credited pack's coins or gems fly into their balance on the map and in both menus: the
// balance's label rises as they land and ends on the saved balance; the other one stays.
TEST_F(IAPManagerTest, ACreditedPackFliesIntoItsBalance) {
    const struct {
        const char* scene;
        void (*build)(engine::World&);
        const char* pack;
        const char* label;
        const char* other;
        const char* key;
        int saved;
    } cases[] = {
        {"map", scenes::buildWorldMap, "gold20k", "MainMenuMoney", "MainMenuDiamondsText", "TotalGameMoney", 20500},
        {"map", scenes::buildWorldMap, "dia35", "MainMenuDiamondsText", "MainMenuMoney", "TotalDiamonds", 38},
        {"hummus menu", scenes::buildHummusMenu, "gold5k", "UpgradeGold", "UpgradeDiamonds", "TotalGameMoney", 5500},
        {"grill menu", scenes::buildGrillMenu, "dia10", "UpgradeDiamonds", "UpgradeGold", "TotalDiamonds", 13},
    };
    prefs.setString("Language", "English");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.pack);
        prefs.setInt("TotalGameMoney", 500);
        prefs.setInt("TotalDiamonds", 3);
        scene(c.build);
        frames(30);
        iap = world.findAny("IAPManager")->getComponent<IAPManager>();
        const auto shown = [&](const char* name) {
            return std::stoi(world.findAny(name)->getComponent<engine::Text>()->text());
        };
        const int before = shown(c.label);
        const int otherBefore = shown(c.other);
        iap->BuyProductID(c.pack);
        frames(1);
        ASSERT_TRUE(store->confirm());
        frames(2);
        ASSERT_EQ(prefs.getInt(c.key), c.saved);
        EXPECT_EQ(shown(c.label), before) << "credited, still in the air";
        int steps = 0, last = before;
        for (int f = 0; f < 180; ++f) {
            frames(1);
            const int now = shown(c.label);
            EXPECT_GE(now, last);
            steps += now != last;
            last = now;
        }
        EXPECT_GT(steps, 1) << "it rises as the pieces land";
        EXPECT_EQ(shown(c.label), c.saved);
        EXPECT_EQ(shown(c.other), otherBefore);
    }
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

// One run of the game on a data folder: its own World on `save` (what the disk holds at its
// start), the desktop store with its ledger in `folder`, and a shop scene, run until the store
// has answered and delivered what it still holds.
class ShopRun {
public:
    ShopRun(engine::PrefStore& save, engine::TextService& text, engine::AudioDevice& audio,
            const std::filesystem::path& folder)
        : world(save, text, audio) {
        world.setDataFolder(folder.string());
        store = &world.addPlatformService(std::make_unique<DesktopStore>(world));
        world.loadSceneWith(100, "Shop", [this](engine::World& w) {
            iap = w.createObject("IAPManager").addComponent<IAPManager>();
        });
        frames(30);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
    void buy(std::string_view id) {
        iap->BuyProductID(id);
        frames(1);
        ASSERT_TRUE(store->confirm()) << "the purchase dialog for " << id;
        frames(3);
    }
    int gold() { return world.prefs().getInt("TotalGameMoney"); }

    engine::World world;
    DesktopStore* store = nullptr;
    IAPManager* iap = nullptr;
};

// Each test gets a data folder of its own, and every run starts with the store's class-wide
// handles unset, as a new process does.
class IAPRestartTest : public IAPManagerTest {
protected:
    void SetUp() override {
        IAPManagerTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("fk-iap-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        IAPManagerTest::TearDown();
    }
    std::unique_ptr<ShopRun> start(engine::PrefStore& save) {
        resetClassValues();
        return std::make_unique<ShopRun>(save, text, audio, folder);
    }
    std::filesystem::path folder;
};

// A pack bought while the save cannot be written shows at once but stays pending in the store:
// finished once the credit is saved, or delivered again after a restart that lost it.
TEST_F(IAPRestartTest, APurchaseIsFinishedOnlyOnceItsCreditIsSaved) {
    for (const bool savedLater : {true, false}) {
        SCOPED_TRACE(savedLater ? "the save works again" : "killed before it could save");
        fktest::TestPrefs save;
        engine::MemoryPrefStore onDisk;  // what reached the disk: nothing of this run
        save.saving = false;
        auto run = start(save);
        run->store->deliverNextTwice();  // the second copy comes before the credit is saved
        run->buy("gold100k");
        run->frames(10);
        EXPECT_EQ(run->gold(), 100000) << "shown at once";
        EXPECT_EQ(run->store->pendingTransactions(), 1u) << "finished before its credit was saved";
        if (savedLater) {
            save.saving = true;
            run->frames(3);
            EXPECT_EQ(run->store->pendingTransactions(), 0u);
        }
        run.reset();
        run = start(savedLater ? static_cast<engine::PrefStore&>(save) : onDisk);
        EXPECT_EQ(run->gold(), 100000);
        EXPECT_EQ(run->store->pendingTransactions(), 0u);
        run.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

// The store's ledger lost or damaged between two runs (or the game's save lost): the next
// purchases get ids never seen before and are all credited.
TEST_F(IAPRestartTest, TransactionIdsNeverRepeatWhateverHappensToEitherFile) {
    enum class Lost { Ledger, DamagedLedger, Save };
    for (const Lost lost : {Lost::Ledger, Lost::DamagedLedger, Lost::Save}) {
        SCOPED_TRACE(static_cast<int>(lost));
        fktest::TestPrefs save, fresh;
        auto run = start(save);
        for (int i = 0; i < 3; ++i) run->buy("gold5k");
        EXPECT_EQ(run->gold(), 15000);
        run.reset();
        const std::filesystem::path ledger = folder / "store.sqlite";
        if (lost == Lost::Ledger) {
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(ledger.string() + suffix);
        } else if (lost == Lost::DamagedLedger) {
            std::ofstream(ledger, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
        }
        run = start(lost == Lost::Save ? fresh : save);
        const int before = run->gold();
        for (int i = 0; i < 3; ++i) run->buy("gold5k");
        EXPECT_EQ(run->gold(), before + 15000) << "3 packs paid, every one credited";
        EXPECT_EQ(run->store->pendingTransactions(), 0u);
        run.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

// The store's ledger held by another program: a confirmed purchase cannot be recorded, so it is
// not taken (and not credited); once the ledger is free again purchases go through.
TEST_F(IAPRestartTest, APaymentTheStoreCannotRecordIsNotTaken) {
    fktest::TestPrefs save;
    auto run = start(save);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::takeRecentLogLines();
    run->buy("dia70");
    run->frames(30);
    EXPECT_TRUE(logged(engine::takeRecentLogLines(),
                       "OnPurchaseFailed: FAIL. Product: 'dia70', PurchaseFailureReason: PurchasingUnavailable"));
    EXPECT_EQ(run->world.prefs().getInt("TotalDiamonds"), 0);
    EXPECT_EQ(run->store->pendingTransactions(), 0u);

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    run->buy("dia70");
    EXPECT_EQ(run->world.prefs().getInt("TotalDiamonds"), 70);
    EXPECT_EQ(run->store->pendingTransactions(), 0u);
    run.reset();
    run = start(save);
    EXPECT_EQ(run->world.prefs().getInt("TotalDiamonds"), 70) << "nothing left over to deliver";
}

// However many purchases the store still holds at a start, each was credited once before and
// is not credited again.
TEST_F(IAPRestartTest, EveryPurchaseStillPendingAtAStartIsRecognisedHoweverMany) {
    for (const int count : {33, 100}) {
        SCOPED_TRACE(count);
        fktest::TestPrefs save;
        auto run = start(save);
        run->store->holdFinishing(true);
        for (int i = 0; i < count; ++i) ASSERT_TRUE(run->store->deliverPurchase("gold5k"));
        run->frames(5);
        EXPECT_EQ(run->gold(), count * 5000);
        EXPECT_EQ(run->store->pendingTransactions(), static_cast<size_t>(count));
        run.reset();
        run = start(save);
        EXPECT_EQ(run->gold(), count * 5000);
        EXPECT_EQ(run->store->pendingTransactions(), 0u);
        run.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

}  // namespace
