/*
 * Builds a playable grill scene from plain objects and gives the tests short ways to handle it and
 * look things up. A test starts from reset class-wide values, sets its saved levels and calls
 * grill(), which loads a scene with the kitchen and, when customers are given, the dining room.
 * Places, steam and templates are made before the dispensers that point at them. Several lookups
 * find children by index, so the order in which children are created is part of the contract.
 */
#pragma once
// A small grill built in code: the seven grill places, the six dispensers with their item
// templates, the plate places with the plate dispenser, the cola dispenser, the refused-drop
// cross and the trash (each item with its ready mark); and, when a test asks, seats, a level driver and grill customers. Pointer gestures run frames the
// way a finger does; every test starts from a clean slate of class-wide values.
#include <array>
#include <string>
#include <vector>

#include "core/RefusedDrop.h"
#include "core/placeAvailability.h"
#include "core/placeAvailability2.h"
#include "core/placeAvailability3.h"
#include "core/placeAvailability4.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "grill/GrillProducts.h"
#include "grill/MashawiCustomerManager.h"
#include "grill/MashawiIns.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiPlates.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/PepsiIns.h"
#include "grill/ReadyMark.h"
#include "grill/destroyMet.h"
#include "results/CheckMoney.h"
#include "tests/support/CashPile.h"
#include "tests/support/SharedLevelState.h"
#include "tests/support/TestWorld.h"

namespace fktest {

// These values belong to the classes and not to objects of a scene, so names, flags and counts
// from one test would otherwise still be there in the next.
inline void resetGrillState() {
    MashawiRestaurantCustomer::objectName.clear();
    MashawiRestaurantCustomer::PassedID1 = MashawiRestaurantCustomer::PassedID2 =
        MashawiRestaurantCustomer::PassedID3 = 0;
    MashawiPlates::objectName.clear();
    MashawiPlates::typeOfMover = 0;
    MashawiPlates::toDestroy1 = MashawiPlates::toDestroy2 = MashawiPlates::toDestroy3 = false;
    destroyMet::toDestroy = false;
    destroyMet::objectName.clear();
    MashawiCustomerManager::servedCustomers = MashawiCustomerManager::lostCustomers = 0;
}

// SetUp only resets; it builds no scene. A test must set its saved levels first and call grill()
// afterwards, because some checks read the dispensers' locks straight after it.
class GrillTest : public WorldTest {
protected:
    // The grill places are 2.6 apart and 2.4 wide, so neighbours do not overlap. The tests compare
    // item positions with these values, so moving a place here moves the expected result too.
    static constexpr std::array<engine::Vec2, 4> kMeat{{{-8, -3}, {-5.4f, -3}, {-2.8f, -3}, {-0.2f, -3}}};
    static constexpr std::array<engine::Vec2, 3> kVeg{{{4, -3}, {6.6f, -3}, {9.2f, -3}}};
    // The places are 3 apart and a plate is 2.4 wide, which leaves a gap of 0.6. An item 1 wide
    // can therefore touch two plates at once, which the glow test needs.
    static constexpr std::array<engine::Vec2, 4> kPlatePlaces{{{-4, -7.5f}, {-1, -7.5f}, {2, -7.5f}, {5, -7.5f}}};
    static constexpr engine::Vec2 kTrash{13, -7.5f};
    static constexpr std::array<float, 4> kSeats{-9, -3, 3, 9};

    // Every test starts from a clean slate, and so does each case of a table (a case calls it
    // before building its own grill).
    static void freshStart() {
        resetSharedLevelState();
        resetGrillState();
        engine::takeRecentLogLines();
    }
    void SetUp() override { freshStart(); }

    // An order has three product numbers, one for each bubble over the customer's head. Patience
    // is the customer's waiting time and has a default, so a test can give the order alone.
    struct Customer {
        std::array<int, 3> order;
        float patience = dining::kDefaultPatience;
    };

    // The grill; with customers, also the seats and the level driver ("MashawiRestLevel3").
    void grill(std::vector<Customer> customers = {}, std::string sceneName = "GrillTest") {
        // The customers are copied into the builder, so it does not depend on the argument living
        // on. An empty list gives a kitchen with no seats, driver or finish screen.
        world.loadSceneWith(100, std::move(sceneName), [this, customers](engine::World& w) {
            buildKitchen(w);
            if (!customers.empty()) buildDiningRoom(w, customers);
        });
    }

    // ---- the kitchen -----------------------------------------------------------------------
    template <class Place>
    Place* place(engine::World& w, std::string name, engine::Vec2 at, bool locked) {
        engine::SceneObject& o = w.createObject(std::move(name));
        o.setPosition(at);
        // A place starts with the locked picture even when it is open; FireOn holds the picture of
        // an open one.
        o.addComponent<engine::SpriteRenderer>(std::string("Mashawi/MeatPlaceLocked"), engine::Vec2{2.4f, 2});
        auto* p = o.addComponent<Place>();
        p->locked = locked;
        p->FireOn = "Mashawi/MeatPlace";
        // The object's own name is used here because the parameter was moved from above. The first
        // letter then decides the field: smoke of an M place goes into Steam1, that of a V place
        // into Steam2.
        engine::SceneObject& smoke = w.createObject(o.name + "Smoke", &o);
        smoke.addComponent<engine::ParticleSystem>();
        (o.name[0] == 'M' ? p->Steam1 : p->Steam2) = smoke.ref();
        return p;
    }
    engine::SceneObject& itemTemplate(engine::World& w, const char* picture, const char* tag, int kind) {
        engine::SceneObject& t = w.createTemplate(std::string(tag) + "Item");
        t.tag = tag;
        t.addComponent<engine::SpriteRenderer>(std::string(picture), engine::Vec2{1, 3});
        // The box is 2 high while the picture is 3, so the part of a skewer that can be touched is
        // shorter than what is drawn.
        t.addComponent<engine::BoxCollider>(engine::Vec2{1, 2});
        auto* item = t.addComponent<destroyMet>();
        item->ingType = kind;
        // Derived from the kind, so the two fields cannot disagree.
        item->isVeg = !grill::isMeat(kind);
        item->burnedAudio = t.addComponent<engine::AudioSource>(std::string("Burnt"));
        // The mark has to be the item's first child, as the tests fetch it with child(0). Being
        // part of the template, it comes with each item made from it.
        engine::SceneObject& mark = w.createObject("ReadyMark", &t);
        mark.setLocalPosition({0, 1.9f});
        auto* m = mark.addComponent<ReadyMark>();
        // Tick first, ring second: the tests tell the two apart by this order.
        w.createObject("ReadyTick", &mark).addComponent<engine::Image>(std::string("GUI/ReadyTick"), engine::Vec2{1, 1});
        // The ring starts without a picture. ReadyMark chooses one from the prefix set below and a
        // number, from Ring12 when full down to Ring1.
        m->ring = w.createObject("ReadyRing", &mark).addComponent<engine::Image>(std::string(), engine::Vec2{1, 1});
        m->ringPictures = "Ring";
        return t;
    }
    void buildKitchen(engine::World& w) {
        // The places come first because the dispensers below keep pointers to them. Only the first
        // of each row starts open; the others wait for the saved grill level.
        MangalAva1* m1 = place<MangalAva1>(w, "M1", kMeat[0], false);
        MangalAva2* m2 = place<MangalAva2>(w, "M2", kMeat[1], true);
        MangalAva3* m3 = place<MangalAva3>(w, "M3", kMeat[2], true);
        MangalAva4* m4 = place<MangalAva4>(w, "M4", kMeat[3], true);
        // The vegetable row uses the same classes as the meat row, so a place is told by its
        // object name, M1 or V1, and not by its type.
        MangalAva1* v1 = place<MangalAva1>(w, "V1", kVeg[0], false);
        MangalAva2* v2 = place<MangalAva2>(w, "V2", kVeg[1], true);
        MangalAva3* v3 = place<MangalAva3>(w, "V3", kVeg[2], true);
        // One set of four steams serves both rows: Steam1 belongs to meat place 1 and to vegetable
        // place 1 alike. A test that reads a steam gets a clear answer with one of the two rows in
        // use.
        std::array<engine::ObjectRef, 4> steam;
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& s = w.createObject("Steam" + std::to_string(i + 1));
            s.addComponent<engine::ParticleSystem>();
            s.addComponent<engine::AudioSource>(std::string("Sizzle"), true);
            steam[i] = s.ref();
        }
        // Kinds 1 to 3 are meat and stand at the left edge, 4 to 6 are vegetables at the right.
        // The kind also becomes the item's ingType, so the numbers must agree with grill::isMeat.
        const struct { const char* name; const char* picture; const char* tag; int kind; float x; } kinds[] = {
            {"Kebab", "Mashawi/Kabab", "Kabab", 1, -12},       {"Koftah", "Mashawi/Koftah", "Koftah", 2, -12},
            {"Sheesh", "Mashawi/Sheesh", "Sheesh", 3, -12},    {"OnionsPlate", "Mashawi/Onions", "Onions", 4, 12},
            {"PeppersPlate", "Mashawi/Peppers", "Peppers", 5, 12}, {"TomatoPlate", "Mashawi/Tomatoes", "Tomatoes", 6, 12},
        };
        float y = 1;
        for (const auto& k : kinds) {
            engine::SceneObject& d = w.createObject(k.name);
            d.setPosition({k.x, y});
            // The height drops by 2 per dispenser and starts again at 1 after one below -3. That
            // gives 1, -1, -3 for the meats and -5, 1, -1 for the vegetables; boxes 1.8 high do
            // not overlap.
            y = y < -3 ? 1 : y - 2;
            d.addComponent<engine::SpriteRenderer>(std::string(k.picture) + "Locked", engine::Vec2{2.6f, 2});
            d.addComponent<engine::BoxCollider>(engine::Vec2{2.6f, 1.8f});
            engine::SceneObject& tmpl = itemTemplate(w, k.picture, k.tag, k.kind);
            // Both sounds sit on the same object and have the same type, so they are kept by
            // pointer and handed out by role below.
            auto* done = d.addComponent<engine::AudioSource>(std::string("Cooked"));
            auto* placing = d.addComponent<engine::AudioSource>(std::string("SkewerDown"));
            // Meat dispensers get four places and four steams, vegetable dispensers three of each.
            // The n-th steam goes with the n-th place.
            if (grill::isMeat(k.kind)) {
                auto* s = d.addComponent<MashawiInsStick>();
                s->Ing = tmpl.ref();
                s->OriginalSprite = k.picture;
                s->firstPlace = m1, s->secondPlace = m2, s->thirdPlace = m3, s->forthPlace = m4;
                s->Steam1 = steam[0], s->Steam2 = steam[1], s->Steam3 = steam[2], s->Steam4 = steam[3];
                s->DoneAudio = done, s->InstanAudio = placing;
            } else {
                auto* v = d.addComponent<MashawiInsVeg>();
                v->Ing = tmpl.ref();
                v->OriginalSprite = k.picture;
                v->firstPlace = v1, v->secondPlace = v2, v->thirdPlace = v3;
                v->Steam1 = steam[0], v->Steam2 = steam[1], v->Steam3 = steam[2];
                v->DoneAudio = done, v->InstanAudio = placing;
            }
        }
        buildPlates(w);
        // The name comes from RefusedDrop itself, so crosses() and the cross-position check look
        // up the same object.
        engine::SceneObject& cross = w.createObject(std::string(core::RefusedDrop::kObjectName));
        cross.addComponent<engine::SpriteRenderer>(std::string("GUI/WrongCross"), engine::Vec2{1.5f, 1.5f});
        // The sound object must exist before the next line, which takes it as the cross's first
        // child.
        w.createObject("WrongDropSound", &cross).addComponent<engine::AudioSource>(std::string("WrongDrop"));
        cross.addComponent<core::RefusedDrop>()->sound = cross.child(0)->getComponent<engine::AudioSource>();
        engine::SceneObject& trash = w.createObject("Trash");
        trash.tag = "Trash";
        trash.setPosition(kTrash);
        trash.addComponent<engine::BoxCollider>(engine::Vec2{2, 2});
    }
    template <class Place>
    Place* platePlace(engine::World& w, int i, bool locked) {
        // The index starts at 0 and the names at 1, so index 0 makes Plate1Place.
        engine::SceneObject& o = w.createObject("Plate" + std::to_string(i + 1) + "Place");
        o.setPosition(kPlatePlaces[i]);
        auto* p = o.addComponent<Place>();
        p->locked = locked;
        p->lockedS = "Mashawi/PlateMatLocked";
        return p;
    }
    void buildPlates(engine::World& w) {
        engine::SceneObject& plate = w.createTemplate("Plate");
        plate.tag = "BG";
        plate.addComponent<engine::SpriteRenderer>(std::string("Mashawi/Plate0"), engine::Vec2{2.4f, 1.7f});
        plate.addComponent<engine::BoxCollider>(engine::Vec2{2.4f, 1.7f});
        auto* p = plate.addComponent<MashawiPlates>();
        // The pictures are named by their index, so a test can read from the sprite which look was
        // chosen: Look1 is entry 1.
        for (int i = 0; i < grill::kPlateLooks; ++i) p->Products1.push_back("Look" + std::to_string(i));
        // The glow must stay the plate's first child, because glows() reads child(0). It starts
        // hidden, so a fresh plate does not glow.
        engine::SceneObject& glow = w.createObject("TargetGlow", &plate);
        glow.addComponent<engine::SpriteRenderer>(std::string("GUI/TargetGlow"), engine::Vec2{4, 3});
        glow.setActive(false);
        p->targetGlow = glow.ref();

        engine::SceneObject& d = w.createObject("Plates");
        d.setPosition({-8, -7.5f});
        d.addComponent<engine::SpriteRenderer>(std::string("Mashawi/PlatePileLocked"), engine::Vec2{2.6f, 2});
        d.addComponent<engine::BoxCollider>(engine::Vec2{2.6f, 2});
        auto* ins = d.addComponent<MashawiIns>();
        ins->Ing = plate.ref();
        ins->OriginalSprite = "Mashawi/PlatePile";
        ins->InstanAudio = d.addComponent<engine::AudioSource>(std::string("PlateClink"));
        // Only the first plate place starts open. The glow test sets PlateLevel to 1 to get a
        // second one.
        ins->firstPlace = platePlace<MashawiPlateAva>(w, 0, false);
        ins->secondPlace = platePlace<MashawiPlateAva2>(w, 1, true);
        ins->thirdPlace = platePlace<MashawiPlateAva3>(w, 2, true);
        ins->forthPlace = platePlace<MashawiPlateAva4>(w, 3, true);

        engine::SceneObject& cup = w.createTemplate("Cup");
        cup.tag = "BG";
        cup.addComponent<engine::SpriteRenderer>(std::string("Mashawi/ColaCup"), engine::Vec2{1.4f, 1.8f});
        cup.addComponent<engine::BoxCollider>(engine::Vec2{1.4f, 1.8f});
        // A cup is a MashawiPlates too, but its product is fixed from the start, while a plate's
        // ProductID begins at 0 and changes as items are put on it.
        auto* c = cup.addComponent<MashawiPlates>();
        c->ProductID = grill::kCola;
        c->isPepsi = true;
        engine::SceneObject& pepsi = w.createObject("Pepsi");
        pepsi.setPosition({-12, -7.5f});
        pepsi.addComponent<engine::SpriteRenderer>(std::string("Mashawi/ColaMachineLocked"), engine::Vec2{2.6f, 3.2f});
        pepsi.addComponent<engine::BoxCollider>(engine::Vec2{2.6f, 3.2f});
        auto* cola = pepsi.addComponent<PepsiIns>();
        cola->Spoon = cup.ref();
        cola->OriginalSprite = "Mashawi/ColaMachine";
        cola->SpoonMoveAudio = pepsi.addComponent<engine::AudioSource>(std::string("ColaPour"));
    }

    // ---- the dining room -------------------------------------------------------------------
    void buildDiningRoom(engine::World& w, const std::vector<Customer>& customers) {
        // One set of seats is filled here and then copied to the driver and to each customer, so
        // they all refer to the same four places.
        SeatSet seats;
        auto seat = [&](int i) -> engine::SceneObject& {
            engine::SceneObject& s = w.createObject("Seat" + std::to_string(i + 1));
            s.setPosition({kSeats[i], 5.9f});
            return s;
        };
        engine::SceneObject &s1 = seat(0), &s2 = seat(1), &s3 = seat(2), &s4 = seat(3);
        seats.firstPlace = s1.ref(), seats.secondPlace = s2.ref(), seats.thirdPlace = s3.ref(),
        seats.forthPlace = s4.ref();
        seats.firstPlaceC = s1.addComponent<placeAvailability>();
        seats.secondPlaceC = s2.addComponent<placeAvailability2>();
        seats.thirdPlaceC = s3.addComponent<placeAvailability3>();
        seats.forthPlaceC = s4.addComponent<placeAvailability4>();
        engine::SceneObject& coins = w.createTemplate("Coins");
        fktest::addCashPile(coins, {1.5f, 1});
        engine::SceneObject& finish = w.createObject("FinishScreen");
        finish.setActive(false);

        auto* driver = w.createObject("MashawiCustomerManager").addComponent<MashawiCustomerManager>();
        // The cast picks out the SeatSet part of the driver, so the assignment fills in the seats
        // and leaves its other fields alone. The customers below are treated the same way.
        static_cast<SeatSet&>(*driver) = seats;
        driver->RestaurantName = "MashawiRestLevel";
        driver->FinishScreen = finish.ref();
        for (size_t i = 0; i < customers.size(); ++i) {
            engine::SceneObject& o = w.createObject("Customer" + std::to_string(i + 1));
            // Customers start 20 to the left of the first seat, at x = -29, and have to walk in.
            // Their boxes start disabled.
            o.setPosition({kSeats[0] - 20, 5.7f});
            o.addComponent<engine::SpriteRenderer>(std::string(), engine::Vec2{3, 4});
            o.addComponent<engine::BoxCollider>(engine::Vec2{3, 4})->enabled = false;
            auto* c = o.addComponent<MashawiRestaurantCustomer>();
            static_cast<SeatSet&>(*c) = seats;
            c->time = customers[i].patience;
            c->Coins = coins.ref();
            // The bubbles are made before the serve bar so that they are children 0 to 2, where
            // bubble() looks for them. They stand at -1.5, 0 and 1.5 and start hidden.
            for (int k = 0; k < 3; ++k) {
                engine::SceneObject& b = w.createObject("itemsProductID", &o);
                b.setLocalPosition({-1.5f + 1.5f * k, 3});
                b.addComponent<engine::SpriteRenderer>(std::string("Mashawi/Bubble0"), engine::Vec2{2, 1.8f});
                auto* ids = b.addComponent<itemsProductID>();
                ids->ProductID = customers[i].order[k];
                ids->RestName = "Mashawi";
                for (int p = 0; p < grill::kBubblePictures; ++p) ids->Products1.push_back("Bubble" + std::to_string(p));
                b.setActive(false);
            }
            engine::SceneObject& bar = w.createObject("serveBar", &o);
            c->serveBar = bar.addComponent<engine::Image>(std::string(), engine::Vec2{2, 0.3f});
            bar.setActive(false);
            // The driver's list keeps the order of the test's list, so Customer1 is the first
            // entry.
            driver->Customers.push_back(o.ref());
        }
    }

    // ---- lookups and gestures --------------------------------------------------------------
    bool glows(std::string_view plate) { return obj(plate).child(0)->activeSelf(); }
    // The number of times the cross has been shown so far, not whether it is visible now. Tests
    // compare it before and after a drop.
    int crosses() { return comp<core::RefusedDrop>(core::RefusedDrop::kObjectName).shows; }
    MashawiRestaurantCustomer& cust(int i) { return comp<MashawiRestaurantCustomer>("Customer" + std::to_string(i)); }
    // Customers count from 1, as in their names, but bubbles from 0.
    int bubble(int i, int k) { return obj("Customer" + std::to_string(i)).child(k)->getComponent<itemsProductID>()->ProductID; }

    // Drags what lies at `from` so that it ends at `to` (it is carried `lift` above the pointer)
    // and rests there a moment before letting go.
    void carry(engine::Vec2 from, engine::Vec2 to, float lift) {
        // The pointer ends below the target by the lift: for a target at y = -7.5 and a lift of
        // 1.5 it goes to -9. The two frames before the release let the item arrive and its
        // contacts be noticed.
        press(from);
        moveTo(to - engine::Vec2{0, lift});
        frames(2);
        release();
    }
    // Until customer 1 to n sit (at most 30 s).
    void untilSeated(int n = 1) {
        // The seats are checked before a frame is run, so customers who already sit cost no time.
        // 1800 frames at 60 a second make the 30 s.
        for (int f = 0; f < 1800; ++f) {
            bool all = true;
            for (int i = 1; i <= n; ++i) all = all && cust(i).isSeated;
            if (all) return;
            frames(1);
        }
        // This marks the test as failed but does not stop it, so the lines after the call still
        // run.
        ADD_FAILURE() << "customers not seated";
    }
    // A raw item of the dispenser cooked: pressed and left until it shows its cooked look.
    void cookOne(std::string_view dispenser) {
        tap(dispenser);
        // Twelve seconds suits the slow grills: at meat level 0 the look changes at 11.9 s, and at
        // level 1 the item burns at 16 s. At level 3 a skewer is burned by 11 s, so a test there
        // needs a shorter wait of its own.
        seconds(12.0f);
    }
};

}  // namespace fktest
