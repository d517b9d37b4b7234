/*
 * Puts the full-screen caps, both ad networks and the purchase service into the World as platform
 * services, and turns console words into calls on them. The install function adds only what is
 * missing, then registers the two commands. A command looks its services up in the console's World
 * when it runs, so it keeps no pointer between calls. Bad words, an absent service or a step that
 * finds nothing to act on end in a ConsoleError. Commands that answer or close what is on the
 * screen, or deliver a purchase, run one frame afterwards.
 */
#include "monetization/DesktopMonetization.h"

#include <map>
#include <memory>

#include "engine/Console.h"
#include "engine/World.h"
#include "monetization/DesktopMobileAds.h"
#include "monetization/DesktopPartnerAds.h"
#include "monetization/DesktopStore.h"
#include "monetization/FullScreenPacing.h"

namespace monetization {
namespace {

using engine::Console;
using engine::ConsoleError;

// The match is exact and has no default: "OK" or "true" throws. Callers evaluate this as an
// argument, so a bad word leaves the earlier setting as it was.
bool outcome(const std::string& word) {
    if (word == "ok") return true;
    if (word == "fail") return false;
    throw ConsoleError("expected ok or fail, not " + word);
}

// ads load KIND ok|fail | ads twice NOTICE | ads video earn|close | ads close
void adsCommand(Console& c, const Console::Args& a) {
    constexpr const char* kUsage =
        "usage: ads load banner|interstitial|rewarded|partner ok|fail, ads twice NOTICE, "
        "ads video earn|close, ads close";
    auto* first = c.world().platformService<DesktopMobileAds>();
    auto* partner = c.world().platformService<DesktopPartnerAds>();
    // Both networks are required even for a command that touches one of them, since "ads close"
    // may need either.
    if (!first || !partner) throw ConsoleError("the desktop ad networks are not installed");
    using Kind = DesktopMobileAds::Kind;
    using Notice = DesktopMobileAds::Notice;
    static const std::map<std::string, Kind, std::less<>> kinds{
        {"banner", Kind::Banner}, {"interstitial", Kind::Interstitial}, {"rewarded", Kind::Rewarded}};
    static const std::map<std::string, Notice, std::less<>> notices{
        {"loaded", Notice::Loaded},   {"failed", Notice::FailedToLoad},
        {"opening", Notice::Opening}, {"closed", Notice::Closed},
        {"leaving", Notice::LeavingApplication}, {"earned", Notice::UserEarnedReward}};
    if (a.size() == 3 && a[0] == "load") {
        // The partner network has a single placement and so no Kind; its name is tested before the
        // map lookup.
        if (a[1] == "partner") partner->setNextLoad(outcome(a[2]));
        else if (auto k = kinds.find(a[1]); k != kinds.end()) first->setNextLoad(k->second, outcome(a[2]));
        else throw ConsoleError("unknown ad kind " + a[1]);
    } else if (a.size() == 2 && a[0] == "twice") {
        const auto n = notices.find(a[1]);
        if (n == notices.end())
            throw ConsoleError("unknown notification " + a[1] + " (loaded failed opening closed leaving earned)");
        first->deliverTwice(n->second);
    } else if (a.size() == 2 && a[0] == "video" && (a[1] == "earn" || a[1] == "close")) {
        // "earn" and "close" both end the rewarded video, through different calls. Either
        // returning false means there was nothing to end.
        const bool done = a[1] == "earn" ? first->finishVideo() : first->closeAd();
        if (!done) throw ConsoleError("no rewarded video is on the screen");
        c.runFrames(1);
    } else if (a.size() == 1 && a[0] == "close") {
        // The partner is asked only when the first network had no ad to close, so one command
        // closes at most one network's ad.
        if (!first->closeAd() && !partner->closeAd()) throw ConsoleError("no ad is on the screen");
        c.runFrames(1);
    } else {
        throw ConsoleError(kUsage);
    }
}

// store init ok|fail | store buy ok|fail | store confirm | store cancel | store twice |
// store finish hold|go | store deliver PRODUCT | store pending
void storeCommand(Console& c, const Console::Args& a) {
    constexpr const char* kUsage =
        "usage: store init ok|fail, store buy ok|fail, store confirm, store cancel, store twice, "
        "store finish hold|go, store deliver PRODUCT, store pending";
    // Looked up by its concrete class because the steering calls are not part of the
    // PurchaseService interface.
    auto* store = c.world().platformService<DesktopStore>();
    if (!store) throw ConsoleError("the desktop store is not installed");
    if (a.size() == 2 && a[0] == "init") {
        store->setNextInitialization(outcome(a[1]));
    } else if (a.size() == 2 && a[0] == "buy") {
        store->setNextPayment(outcome(a[1]));
    } else if (a.size() == 1 && (a[0] == "confirm" || a[0] == "cancel")) {
        // Both calls return false without a dialog, and that becomes the console error.
        if (!(a[0] == "confirm" ? store->confirm() : store->cancel()))
            throw ConsoleError("no purchase dialog is open");
        // One frame lets answers posted without delay reach the listener. A declined payment is
        // posted with kAnswerSeconds (0.3 s), so it may need more frames.
        c.runFrames(1);
    } else if (a.size() == 1 && a[0] == "twice") {
        store->deliverNextTwice();
    } else if (a.size() == 2 && a[0] == "finish" && (a[1] == "hold" || a[1] == "go")) {
        store->holdFinishing(a[1] == "hold");
    } else if (a.size() == 2 && a[0] == "deliver") {
        // False means only that the id was refused. A payment the ledger could not record still
        // returns true and reaches the listener as OnPurchaseFailed.
        if (!store->deliverPurchase(a[1])) throw ConsoleError("not a product id: " + a[1]);
        c.runFrames(1);
    } else if (a.size() == 1 && a[0] == "pending") {
        c.say("store pending = " + std::to_string(store->pendingTransactions()));
    } else {
        throw ConsoleError(kUsage);
    }
}

}  // namespace

// The checks ask for the interfaces, not the desktop classes, so a service installed earlier, such
// as one from a test, is kept. Calling this again on the same World adds no second set.
void installDesktopMonetization(engine::World& world, engine::Console* console) {
    if (!world.platformService<FullScreenPacing>())
        world.addPlatformService(std::make_unique<FullScreenPacing>(world.prefs()));
    if (!world.platformService<MobileAds>())
        world.addPlatformService(std::make_unique<DesktopMobileAds>(world));
    if (!world.platformService<PartnerAds>())
        world.addPlatformService(std::make_unique<DesktopPartnerAds>(world));
    if (!world.platformService<PurchaseService>())
        world.addPlatformService(std::make_unique<DesktopStore>(world));
    // Without a console the services still stay installed; only the commands are left out.
    if (!console) return;
    console->registerCommand("ads", adsCommand);
    console->registerCommand("store", storeCommand);
}

}  // namespace monetization
