/*
 * Simulates a phone store around a small ledger of unfinished transactions. Initialize records the
 * products and posts its answer; the controller handed to the listener then leads purchases to the
 * dialog, and confirm() leads to deliverPurchase(), which writes the ledger before it posts the
 * purchase to the listener. finish() takes the entry off once the game has completed or confirmed
 * it. Listener calls go through queue_, which deliver() drives, so the game is not called back
 * from inside its own request. What is still on the ledger is delivered again after a successful
 * initialization.
 */
#include "monetization/DesktopStore.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>

#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/SceneObject.h"
#include "engine/SqlitePrefStore.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "monetization/AdArt.h"
#include "monetization/AdPanel.h"
#include "text/Language.h"

namespace monetization {
namespace {

constexpr const char* kPendingKey = "pending";  // "transaction=product;..."

// 64 random bits in hex, mixed with the clock in case the system's source is weak.
std::string randomTag() {
    std::random_device source;
    uint64_t bits = (static_cast<uint64_t>(source()) << 32) ^ source();
    bits ^= static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Sixteen hex digits and the terminating zero. The format pads with zeros, so 255 becomes
    // "00000000000000ff" and the tag has a fixed length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

std::unique_ptr<engine::PrefStore> openLedger(const std::string& folder) {
    // Without a data folder the ledger lives in memory, so unfinished transactions do not outlast
    // the store.
    if (folder.empty()) return std::make_unique<engine::MemoryPrefStore>();
    return std::make_unique<engine::SqlitePrefStore>(folder + "/store.sqlite");
}

// The pack's picture: "gold5k" -> "IAP/Gold5k".
std::string packPicture(std::string id) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char. An empty id is left alone, as it has no first letter.
    if (!id.empty()) id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    return "IAP/" + id;
}

engine::SceneObject& part(engine::World& world, std::string name, engine::SceneObject* parent,
                          engine::Vec2 at, int order) {
    engine::SceneObject& o = world.createObject(std::move(name), parent);
    o.setLocalPosition(at);
    o.order = order;
    return o;
}

}  // namespace

// The controller the listener keeps: a handle on the store that does nothing once it has gone.
class DesktopStore::Controller final : public StoreController {
public:
    Controller(DesktopStore& store, std::weak_ptr<bool> alive) : store_(store), alive_(std::move(alive)) {}
    const Product* productWithID(std::string_view id) const override {
        // The alive_ check comes before store_ is touched: the listener can keep this controller
        // longer than the store exists, and the reference would then dangle.
        return alive_.expired() ? nullptr : store_.product(id);
    }
    void InitiatePurchase(const Product& product) override {
        if (alive_.expired()) {
            engine::logLine("store: the purchase service has shut down");
            return;
        }
        store_.startPurchase(product);
    }
    void ConfirmPendingPurchase(const PurchaseEvent& purchase) override {
        if (!alive_.expired()) store_.finish(purchase.transactionID);
    }

private:
    DesktopStore& store_;
    std::weak_ptr<bool> alive_;
};

DesktopStore::DesktopStore(engine::World& world)
    : world_(world), runTag_(randomTag()) {}

// Opened when first needed (the store's answer comes a moment after the start), so that the
// game's first frame does not wait for a second database.
engine::PrefStore& DesktopStore::book() const {
    if (!ledger_) ledger_ = openLedger(world_.dataFolder());
    return *ledger_;
}

// Drops the one strong reference, so the weak copies in the controller and in the dialog's buttons
// expire. Those objects can outlive the store and must not call into it.
DesktopStore::~DesktopStore() { alive_.reset(); }

// This list is separate from the game's catalogue of packs: "gold20k" gives "$2.99", but a pack
// added there without a row here is shown at the fallback price.
std::string DesktopStore::priceOf(std::string_view productId) {
    static const std::pair<std::string_view, std::string_view> kPrices[] = {
        {"gold5k", "$0.99"},   {"gold20k", "$2.99"},   {"gold35k", "$4.99"},   {"gold60k", "$7.99"},
        {"gold100k", "$9.99"}, {"gold200k", "$17.99"}, {"gold500k", "$39.99"}, {"gold1m", "$69.99"},
        {"dia10", "$0.99"},    {"dia35", "$2.99"},     {"dia70", "$4.99"},     {"dia350", "$19.99"},
        {"dia10h", "$49.99"},  {"dia25h", "$99.99"},   {"dia50h", "$179.99"}};
    for (const auto& [id, price] : kPrices)
        if (id == productId) return std::string(price);
    return "$0.99";
}

// ---- initialization ------------------------------------------------------------------------

void DesktopStore::Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& configuration) {
    // The second call's configuration is dropped along with its listener. Once the answer is out,
    // a new call replaces both.
    if (initializing_) return;  // the first listener gets the answer
    listener_ = std::move(listener);
    products_.clear();
    for (const ProductDefinition& d : configuration.products()) products_.push_back(describe(d.id));
    initializing_ = true;
    // A forced result holds for one initialization only; after that, success is the default again.
    const bool ok = nextInit_.value_or(true);
    nextInit_.reset();
    queue_.post(kAnswerSeconds, [this, ok] { answerInitialization(ok); });
}

void DesktopStore::answerInitialization(bool ok) {
    initializing_ = false;
    if (!listener_) return;
    if (!ok) {
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    // The controller is made once and reused, so one handed out by an earlier initialization keeps
    // working.
    if (!controller_) controller_ = std::make_shared<Controller>(*this, alive_);
    // The listener gets its controller before the old transactions are queued, because it needs
    // the controller to confirm them.
    listener_->OnInitialized(controller_, std::make_shared<ExtensionProvider>());
    // Payments whose delivery was never finished (the game stopped first) come again.
    for (const Entry& e : ledger()) deliverTransaction(e);
}

// Works for ids outside products_ as well, which lets deliverPurchase() handle a product the game
// never configured.
Product DesktopStore::describe(const std::string& id) const {
    return Product{{id, ProductType::Consumable}, id, true, priceOf(id)};
}

// The pointer leads into products_, so it is good only until the next accepted Initialize() clears
// that list.
const Product* DesktopStore::product(std::string_view id) const {
    const auto it = std::find_if(products_.begin(), products_.end(),
                                 [&](const Product& p) { return p.definition.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

// ---- purchases -----------------------------------------------------------------------------

void DesktopStore::startPurchase(const Product& product) {
    // One dialog at a time: the new request fails and the open dialog stays. The product is copied
    // into the notice, since the caller's reference need not last until the queue runs.
    if (dialogOpen()) {
        queue_.post(0.0f, [this, product] {
            if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
        });
        return;
    }
    openDialog(product);
}

// Builds the dialog as one tree under the shade, so closeDialog() needs a handle on that object
// alone. Drawing orders rise from AdPanel::kOrder: shade, card at +1, pack, price tag and buttons
// at +2, price text at +3.
void DesktopStore::openDialog(const Product& product) {
    dialogProduct_ = product;
    const std::string language = text::storedLanguage(world_.prefs());
    const int order = AdPanel::kOrder;
    engine::SceneObject& shade = part(world_, "PurchaseDialog", nullptr, {}, order);
    auto* dim = shade.addComponent<engine::Image>("", engine::Vec2{35.6f, 20.0f});
    dim->color = {0.0f, 0.0f, 0.0f, 0.6f};
    dim->raycastTarget = true;
    part(world_, "PurchaseDialogCard", &shade, {}, order + 1)
        .addComponent<engine::Image>(text::localized(adart::kPurchaseDialog, language), engine::Vec2{16.5f, 11.1f});
    part(world_, "PurchasePack", &shade, {-3.2f, 0.2f}, order + 2)
        .addComponent<engine::Image>(packPicture(product.definition.id), engine::Vec2{4.2f, 4.48f});
    engine::SceneObject& tag = part(world_, "PurchasePriceTag", &shade, {3.2f, 0.2f}, order + 2);
    tag.addComponent<engine::Image>("IAP/PriceTag", engine::Vec2{4.6f, 1.6f});
    auto* price = part(world_, "PurchasePrice", &tag, {}, order + 3).addComponent<engine::Text>(product.localizedPriceString, 0.9f);
    price->color = {1.0f, 0.97f, 0.88f, 1.0f};
    const engine::Vec2 buttonSize{5.1f, 1.7f};
    engine::SceneObject& yes = part(world_, "PurchaseConfirm", &shade, {3.2f, -3.4f}, order + 2);
    yes.addComponent<engine::Image>(text::localized(adart::kButtonConfirm, language), buttonSize);
    // The button belongs to the World, not to the store, so the click checks alive_ before it uses
    // this.
    yes.addComponent<engine::Button>(buttonSize)->addClick([alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.expired()) confirm();
    });
    engine::SceneObject& no = part(world_, "PurchaseCancel", &shade, {-3.2f, -3.4f}, order + 2);
    no.addComponent<engine::Image>(text::localized(adart::kButtonCancel, language), buttonSize);
    no.addComponent<engine::Button>(buttonSize)->addClick([alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.expired()) cancel();
    });
    dialog_ = shade.ref();
}

void DesktopStore::closeDialog() {
    if (engine::SceneObject* o = dialog_.get()) world_.destroy(*o);
    dialog_ = {};
    dialogProduct_.reset();
}

// Judged by the product, not by the scene object. A dialog whose scene was left therefore still
// counts as open until deliver() cancels it, and its purchase gets an answer.
bool DesktopStore::dialogOpen() const { return dialogProduct_.has_value(); }

bool DesktopStore::cancel() {
    if (!dialogOpen()) return false;
    // Copied first, because closeDialog() resets dialogProduct_.
    const Product product = *dialogProduct_;
    closeDialog();
    queue_.post(0.0f, [this, product] {
        if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
    });
    return true;
}

bool DesktopStore::confirm() {
    if (!dialogOpen()) return false;
    const Product product = *dialogProduct_;
    closeDialog();
    // The forced result is spent only on a confirmed dialog; a cancelled one leaves it for the
    // next purchase.
    const bool ok = nextPayment_.value_or(true);
    nextPayment_.reset();
    // A declined payment never reaches the ledger, so there is nothing to deliver again later.
    if (!ok) {
        queue_.post(kAnswerSeconds, [this, product] {
            if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        });
        return true;
    }
    deliverPurchase(product.definition.id);
    return true;
}

// The counter separates transactions within a run and the tag separates runs: with tag
// 00000000000000ff the first id is "desktop-00000000000000ff-1".
std::string DesktopStore::newTransactionId() { return "desktop-" + runTag_ + "-" + std::to_string(++issued_); }

bool DesktopStore::deliverPurchase(const std::string& productId) {
    // ';' and '=' separate the ledger's fields, so an id containing one would be read back
    // wrongly. False is returned for a refused id only.
    if (productId.empty() || productId.find_first_of(" \t\n;=") != std::string::npos) return false;
    // The payment is on the ledger (on disk) before anyone hears of it; one that cannot be
    // recorded is not taken.
    const std::vector<Entry> before = ledger();
    std::vector<Entry> entries = before;
    const Entry entry{newTransactionId(), productId};
    entries.push_back(entry);
    writeLedger(entries);
    // The mark is taken after the write, so it covers the new entry.
    if (!book().isSaved(book().writeMark())) {
        // Puts the old list back; otherwise the refused payment could be saved later and delivered
        // as if it had been taken.
        writeLedger(before);
        engine::logLine("store: the payment for " + productId + " cannot be recorded; not taken");
        queue_.post(kAnswerSeconds, [this, product = describe(productId)] {
            if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        });
        return true;
    }
    deliverTransaction(entry);
    return true;
}

void DesktopStore::deliverTransaction(const Entry& entry) {
    // The flag is cleared before the copies are posted, so it doubles one transaction. When
    // several are redelivered after an initialization, that is the first of them. Both copies
    // carry the same transaction id, by which the listener can tell a repeat.
    const int copies = twice_ ? 2 : 1;
    twice_ = false;
    for (int i = 0; i < copies; ++i)
        queue_.post(0.0f, [this, entry] {
            // With no listener the entry simply stays on the ledger for a later initialization.
            if (!listener_) return;
            const PurchaseEvent event{describe(entry.product), entry.transaction};
            // Pending: it stays on the ledger until the game confirms it.
            if (listener_->ProcessPurchase(event) == PurchaseProcessingResult::Complete) finish(entry.transaction);
        });
}

// Finishing an id that is no longer listed removes nothing, so a second delivery of one
// transaction may finish it again. From "t1=gold5k;t2=dia10", finishing t1 leaves "t2=dia10".
void DesktopStore::finish(const std::string& transaction) {
    // A held transaction stays on the ledger, so pendingTransactions() still counts it and a new
    // initialization delivers it again.
    if (holdFinishing_) {
        held_.push_back(transaction);
        return;
    }
    std::vector<Entry> entries = ledger();
    std::erase_if(entries, [&](const Entry& e) { return e.transaction == transaction; });
    writeLedger(entries);
}

void DesktopStore::holdFinishing(bool hold) {
    holdFinishing_ = hold;
    if (hold) return;
    std::vector<std::string> held;
    // holdFinishing_ is already false here, so finish() really removes the entries instead of
    // adding them to held_ again.
    held.swap(held_);
    for (const std::string& t : held) finish(t);
}

std::vector<DesktopStore::Entry> DesktopStore::ledger() const {
    std::vector<Entry> entries;
    std::istringstream in(book().getString(kPendingKey));
    for (std::string item; std::getline(in, item, ';');) {
        // Splits at the first '='. An item without one is skipped, and an empty text gives an
        // empty list.
        const auto eq = item.find('=');
        if (eq != std::string::npos) entries.push_back({item.substr(0, eq), item.substr(eq + 1)});
    }
    return entries;
}

void DesktopStore::writeLedger(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& e : entries) text += (text.empty() ? "" : ";") + e.transaction + "=" + e.product;
    book().setString(kPendingKey, text);
    // Commits at once instead of waiting for the next deliver(), because deliverPurchase() asks
    // right afterwards whether the entry was saved.
    book().commitFrame();
}

// Tests ledger_ directly instead of calling book(), which would open the database just to find
// nothing to save.
void DesktopStore::deliver(float seconds) {
    // A dialog whose scene was left under it counts as cancelled.
    if (dialogOpen() && !dialog_.get()) cancel();
    // A ledger change that could not be saved (a finish) is tried again every frame.
    if (ledger_) ledger_->commitFrame();
    // Runs last, so a cancellation found above is already queued.
    queue_.deliver(seconds);
}

}  // namespace monetization
