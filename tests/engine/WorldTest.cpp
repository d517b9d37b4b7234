// The engine behaviours the game relies on: frame order, per-class order, delayed calls and
// time scale, end-of-frame destruction, template copies, contacts, pointer capture, scene loads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Shared by the component classes below, which append here in the order their hooks run, so
// comparing the whole vector checks order as well as content. It outlives a single test, hence the
// clearing in SetUp.
std::vector<std::string> events;

// Records every hook it receives as "<label>:<hook>".
class Recorder : public Behaviour<Recorder> {
public:
    static constexpr std::string_view kTypeName = "Recorder";
    std::string label;
    // The default label lets a Recorder be made with no arguments, as the frame hook test does
    // with a const local.
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    void note(const std::string& what) { events.push_back(label + ":" + what); }
    void onCreate() override { note("create"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void onCollisionBegin(const Collision& c) override { note("begin " + std::string(c.otherName)); }
    void onCollisionStay(const Collision& c) override { note("stay " + std::string(c.otherName)); }
    // `other` is null once the other object is destroyed, while `otherName` can still be read. B
    // moving away gives "A:end B"; B destroyed gives "A:end B (gone)".
    void onCollisionEnd(const Collision& c) override {
        note("end " + std::string(c.otherName) + (c.other ? "" : " (gone)"));
    }
    // Not a hook: it runs here through invoke(&Recorder::later, delay), so "later" in the record
    // means that a delayed call came due.
    void later() { note("later"); }
};

class Early : public Behaviour<Early> {
public:
    static constexpr std::string_view kTypeName = "Early";
    // Late sets no order of its own, so this value is what should put Early first, even when Late
    // was created before it.
    static constexpr int kExecutionOrder = -10;
    void update() override { events.push_back("early"); }
};
class Late : public Behaviour<Late> {
public:
    static constexpr std::string_view kTypeName = "Late";
    void update() override { events.push_back("late"); }
};

// A component holding references into its own tree, to check that copies re-point them.
class Holder : public Behaviour<Holder> {
public:
    static constexpr std::string_view kTypeName = "Holder";
    ObjectRef child;
    ObjectRef outside;
    Ref<Recorder> recorder;
    // Hands the three references over by name. The copy test expects `child` and `recorder` to end
    // up inside the copy and `outside` to keep naming the original object.
    void describe(FieldVisitor& v) override {
        v.field("child", child);
        v.field("outside", outside);
        v.field("recorder", recorder);
    }
};

int survivingValue = 0;  // a class-wide value: survives scene loads

class Loader : public Behaviour<Loader> {
public:
    static constexpr std::string_view kTypeName = "Loader";
    // Asks for the load in the middle of a frame, while the objects of the old scene are still
    // being updated. Scene number 2 has to be registered before this runs.
    void update() override { world().loadScene(2); }
};

// Frame hooks that come from a shared base (as the game's place components do) and a class
// with no frame hook at all.
template <class T>
class Ticking : public Behaviour<T> {
public:
    // T is the final class, handed on to Behaviour<T>, so the name recorded is that of the derived
    // class: Ticker gives "Ticker:update" although it defines no update() itself.
    void update() override { events.push_back(std::string(T::kTypeName) + ":update"); }
};
class Ticker : public Ticking<Ticker> {
public:
    static constexpr std::string_view kTypeName = "Ticker";
    // One hook of its own beside the inherited update(), so the hook mask has to combine both
    // sources.
    void lateUpdate() override { events.push_back("Ticker:late"); }
};
class Still : public Behaviour<Still> {
public:
    static constexpr std::string_view kTypeName = "Still";
    // Creation is not a frame hook: this class is expected to report a mask of 0 and still be
    // created.
    void onCreate() override { events.push_back("Still:create"); }
};

class WorldBehaviour : public fktest::WorldTest {
protected:
    void SetUp() override { events.clear(); }
    // Empties the record as it returns it, so a check sees just what happened since the last call.
    // To test several things about the same frames, keep the result in a variable; a second take()
    // would come back empty.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
    // Matches whole entries: "A:begin" does not find "A:begin B".
    static bool has(const std::vector<std::string>& v, const std::string& e) {
        return std::find(v.begin(), v.end(), e) != v.end();
    }
    static int count(const std::vector<std::string>& v, const std::string& e) {
        return static_cast<int>(std::count(v.begin(), v.end(), e));
    }
};

}  // namespace

TEST_F(WorldBehaviour, CreatesTheWholeSceneBeforeItsFirstFrameAndRunsTheStepsInOrder) {
    scene([](World& w) {
        w.createObject("a").addComponent<Recorder>("a");
        w.createObject("b").addComponent<Recorder>("b");
    });
    // No frame has run yet, so both creations must come from building the scene.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:create", "b:create"}));
    // 0.02 s of scaled time in one frame: exactly one physics step, before the updates.
    world.frame(0.02f);
    // The record is grouped by hook, not by object: both components finish one step before either
    // starts the next.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:fixed", "b:fixed", "a:update", "b:update",
                                                "a:late", "b:late"}));
}

TEST_F(WorldBehaviour, PerClassOrderDecidesUpdateOrderAndCanBeOverridden) {
    scene([](World& w) {
        // Late is made first on purpose. Creation order alone would give "late", "early", so the
        // expected result can come only from the execution order.
        w.createObject("late").addComponent<Late>();
        w.createObject("early").addComponent<Early>();
    });
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"early", "late"}));
    // The class is named by its kTypeName string. The components already exist, so the new order
    // must also reach those in the scene: 10 moves Early from before Late to behind it.
    world.setExecutionOrder("Early", 10);
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"late", "early"}));
}

TEST_F(WorldBehaviour, EachFrameHookRunsOnTheComponentsThatHaveItInheritedOrNot) {
    struct Case {
        const Component& component;
        unsigned hooks;
    };
    // These four stand alone, outside a world, as only their hook masks are read. Case keeps
    // references to them, so they must outlive the loop.
    const Recorder recorder;
    const Ticker ticker;
    const Still still;
    const Early early;
    for (const Case& c : {Case{recorder, kEveryHook}, Case{ticker, kUpdateHook | kLateUpdateHook},
                          Case{still, 0u}, Case{early, kUpdateHook}}) {
        SCOPED_TRACE(c.component.typeName());
        EXPECT_EQ(c.component.frameHooks(), c.hooks);
    }
    scene([](World& w) {
        w.createObject("t").addComponent<Ticker>();
        w.createObject("s").addComponent<Still>();
        w.createObject("r").addComponent<Recorder>("r");
    });
    world.frame(0.02f);
    // Ticker has no onCreate() that records, so creation shows two entries for three objects.
    // Within a step the order is that of creation: Ticker before r, with Still absent after its
    // creation.
    EXPECT_EQ(take(), (std::vector<std::string>{"Still:create", "r:create", "r:fixed", "Ticker:update",
                                                "r:update", "Ticker:late", "r:late"}));
}

TEST_F(WorldBehaviour, ObjectsMadeDuringAFrameAreCreatedAtOnceAndUpdateFromTheNext) {
    scene([](World&) {});
    frames(1);
    world.createObject("n").addComponent<Recorder>("n");
    // No frame has run since the component was added, so the entry must come from addComponent
    // itself.
    EXPECT_EQ(take(), (std::vector<std::string>{"n:create"}));
    SceneObject& hidden = world.createObject("h");
    // Has to come before addComponent: on an active object the component would be created at once,
    // as "n" was above.
    hidden.setActive(false);
    hidden.addComponent<Recorder>("h");
    frames(1);
    EXPECT_FALSE(has(take(), "h:create"));
    hidden.setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"h:create"}));
    // Switching off and on again must not repeat onCreate(), so the record stays empty.
    hidden.setActive(false);
    hidden.setActive(true);
    EXPECT_TRUE(take().empty()) << "creation runs once";
}

TEST_F(WorldBehaviour, DelayedCallsStandStillAtTimeScaleZeroWhileUpdatesAndPointerGoOn) {
    Recorder* r = nullptr;
    scene([&](World& w) {
        SceneObject& o = w.createObject("o");
        r = o.addComponent<Recorder>("o");
        o.addComponent<BoxCollider>(Vec2{2, 2});
    });
    // Due after 0.5 s of scaled time. The 20 frames below use up 20/60 = 0.333 s, which leaves
    // 0.167 s, or about ten frames, for after the pause.
    r->invoke(&Recorder::later, 0.5f);
    frames(20);  // 0.33 s
    EXPECT_FALSE(has(take(), "o:later"));
    world.setTimeScale(0);
    frames(120);
    auto e = take();
    EXPECT_FALSE(has(e, "o:later"));
    // Physics steps are driven by scaled time, so none may run in these 120 frames, while update()
    // runs in each of them.
    EXPECT_FALSE(has(e, "o:fixed"));
    EXPECT_EQ(count(e, "o:update"), 120);
    // The origin lies inside the 2 by 2 box on "o", so the press has something to hit while time
    // stands still.
    world.pointerDown({0, 0});
    frames(1);
    world.pointerUp();
    frames(1);
    e = take();
    EXPECT_TRUE(has(e, "o:down"));
    EXPECT_TRUE(has(e, "o:up"));
    EXPECT_NEAR(world.time().time, 20.0 / 60.0, 1e-6) << "scaled time stood still";
    world.setTimeScale(1);
    // 20 + 11 = 31 frames make 0.517 s, just past the 0.5 s delay. With 10 the sum would be 0.5 s
    // exactly and rounding would decide. The 122 frames at scale 0 add nothing.
    frames(11);
    EXPECT_EQ(count(take(), "o:later"), 1);
}

TEST_F(WorldBehaviour, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadGone) {
    scene([](World& w) {
        SceneObject& p = w.createObject("parent");
        w.createObject("child", &p).addComponent<Recorder>("child");
    });
    SceneObject* parent = world.find("parent");
    // The handles are taken while the objects live. After the frame `parent` is a dangling pointer
    // and must not be used; the handles can still be asked and answer null.
    ObjectRef parentRef = parent->ref();
    ObjectRef childRef = parent->child(0)->ref();
    Ref<Recorder> rec(parent->child(0)->getComponent<Recorder>());
    // The 0.01 s delay is shorter than one frame of 1/60 s, so the call would come due well within
    // the frames run at the end if it outlived its object.
    rec->invoke(&Recorder::later, 0.01f);
    // Only the parent is named; the child and its component are expected to go with it.
    world.destroy(*parent);
    EXPECT_TRUE(parentRef.get()) << "still there until the frame ends";
    EXPECT_TRUE(world.find("parent"));
    frames(1);
    EXPECT_FALSE(parentRef.get());
    EXPECT_FALSE(childRef.get());
    EXPECT_FALSE(rec.get());
    EXPECT_FALSE(world.find("child"));
    // A reused slot does not revive an old handle.
    world.createObject("fresh");
    // Parent and child are both gone, so two objects are made to give both freed slots a chance to
    // be used again.
    world.createObject("fresh2");
    EXPECT_FALSE(parentRef.get());
    // Drops what was recorded so far, so the check below covers just the next five frames, 5/60 =
    // 0.083 s.
    take();
    frames(5);
    EXPECT_FALSE(has(take(), "child:later")) << "a delayed call of a destroyed object never runs";
}

TEST_F(WorldBehaviour, CopiesCarryChildrenAndComponentsWithInnerReferencesPointingIntoTheCopy) {
    SceneObject* tmpl = nullptr;
    SceneObject* outside = nullptr;
    scene([&](World& w) {
        outside = &w.createObject("outside");
        // The template carries a Recorder, yet the record must stay empty until instantiate()
        // makes a live copy.
        tmpl = &w.createTemplate("Plate");
        tmpl->tag = "BG";
        SceneObject& ch = w.createObject("Bubble", tmpl);
        ch.setLocalPosition({1, 2});
        ch.addComponent<Recorder>("copy");
        // The Holder sits on the root and points at the child, at the child's component and at an
        // object outside the tree, so one copy tests references that must move and one that must
        // stay.
        auto* h = tmpl->addComponent<Holder>();
        h->child = ch.ref();
        h->outside = outside->ref();
        h->recorder = Ref<Recorder>(ch.getComponent<Recorder>());
    });
    EXPECT_TRUE(take().empty()) << "templates are never created";
    EXPECT_FALSE(world.find("Plate"));
    SceneObject& copy = world.instantiate(*tmpl, {5, 5}, 90);
    EXPECT_EQ(copy.name, "Plate(Clone)");
    EXPECT_EQ(copy.tag, "BG");
    ASSERT_EQ(copy.childCount(), 1);
    SceneObject* bubble = copy.child(0);
    // A quarter turn takes (x, y) to (-y, x), so (1, 2) becomes (-2, 1). Added to the copy's
    // position (5, 5), that puts the bubble at (3, 6).
    EXPECT_NEAR(bubble->position().x, 5 - 2, 1e-4);  // (1,2) turned by 90 degrees
    EXPECT_NEAR(bubble->position().y, 5 + 1, 1e-4);
    auto* h = copy.getComponent<Holder>();
    EXPECT_EQ(h->child.get(), bubble);
    EXPECT_EQ(h->outside.get(), outside);
    EXPECT_EQ(h->recorder.get(), bubble->getComponent<Recorder>());
    // One creation, for the copy alone. The label "copy" was given to the template's Recorder, so
    // its showing up here means the component's data was copied too.
    EXPECT_EQ(take(), (std::vector<std::string>{"copy:create"}));
}

TEST_F(WorldBehaviour, ContactsBeginAndEndOncePerContactWhateverEndsThem) {
    scene([](World& w) {
        w.createObject("A").addComponent<BoxCollider>(Vec2{1, 1});
        w.find("A")->addComponent<Recorder>("A");
        SceneObject& b = w.createObject("B");
        b.setPosition({5, 0});
        b.addComponent<BoxCollider>(Vec2{1, 1});
    });
    SceneObject* a = world.find("A");
    SceneObject* b = world.find("B");
    // Three frames of 1/60 s make 0.05 s, enough for at least two physics steps of 0.02 s. So a
    // begin or end reported once per step instead of once per contact would show up twice.
    auto stepUntilPhysics = [&] { frames(3); };
    // Keeps A's begins and ends and throws the rest away, stays and updates included; take() has
    // already emptied the record. rfind(text, 0) == 0 means "starts with".
    auto contactEvents = [&] {
        std::vector<std::string> out;
        for (auto& e : take())
            if (e.rfind("A:begin", 0) == 0 || e.rfind("A:end", 0) == 0) out.push_back(e);
        return out;
    };
    struct Case {
        const char* name;
        std::function<void()> part;
        std::vector<std::string> ends;
    };
    // Three ways to end a contact while B lives on, each expected to give exactly one end.
    std::vector<Case> cases = {
        {"move apart", [&] { b->setPosition({5, 0}); }, {"A:end B"}},
        {"disable", [&] { b->getComponent<BoxCollider>()->enabled = false; }, {"A:end B"}},
        {"deactivate", [&] { b->setActive(false); }, {"A:end B"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes whatever the previous case left behind: B may be inactive, disabled or far away.
        // A new case has to restore its change here, or the later ones start wrong.
        b->setActive(true);
        b->getComponent<BoxCollider>()->enabled = true;
        b->setPosition({0.8f, 0.3f});  // overlapping, turned below
        // B's half extent along x becomes 0.5·cos 30° + 0.5·sin 30° = 0.683. With A's 0.5 that
        // makes 1.183, more than the 0.8 between the centres, so the boxes still overlap when
        // turned.
        b->setRotation(30);
        stepUntilPhysics();
        EXPECT_EQ(contactEvents(), (std::vector<std::string>{"A:begin B"}));
        stepUntilPhysics();
        EXPECT_TRUE(contactEvents().empty()) << "stays, no second begin";
        c.part();
        stepUntilPhysics();
        EXPECT_EQ(contactEvents(), c.ends);
        stepUntilPhysics();
        EXPECT_TRUE(contactEvents().empty());
    }
    // Destroyed mid-contact: the survivor hears of it once, with the name it knew.
    b->setActive(true);
    b->getComponent<BoxCollider>()->enabled = true;
    b->setPosition({0, 0});
    stepUntilPhysics();
    EXPECT_EQ(contactEvents(), (std::vector<std::string>{"A:begin B"}));
    world.destroy(*b);
    stepUntilPhysics();
    EXPECT_EQ(contactEvents(), (std::vector<std::string>{"A:end B (gone)"}));
    stepUntilPhysics();
    EXPECT_TRUE(contactEvents().empty());
    (void)a;
}

// The contacts are exactly the pairs of boxes that overlap, however the boxes line up: long
// lines along either axis (where a sweep along that axis meets every pair of the line and the
// world sweeps along the other instead) and a block, all swaying so that contacts begin and
// end, for longer than the world goes between trying its other axis again.
TEST_F(WorldBehaviour, ContactsAreThePairsThatOverlapHoweverTheBoxesLineUp) {
    // `at` gives the resting place of box k; the sway is added to it in each step.
    struct Layout {
        const char* name;
        Vec2 (*at)(int);
    };
    // The boxes are 1 by 1 and rest 0.9 or 0.95 apart, so direct neighbours overlap a little and
    // the sway can part them. `/` and `%` on k are integer operations: in "block", k = 10 is
    // column 2, row 1, at (-2.2, -1.1).
    const Layout layouts[] = {
        {"column", [](int k) { return Vec2{0, k * 0.9f - 18}; }},
        {"row", [](int k) { return Vec2{k * 0.9f - 18, 0}; }},
        {"two columns", [](int k) { return Vec2{k % 2 * 0.95f, k / 2 * 0.9f - 9}; }},
        {"block", [](int k) { return Vec2{k % 8 * 0.9f - 4, k / 8 * 0.9f - 2}; }},
    };
    constexpr int kBoxes = 40;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        std::vector<SceneObject*> boxes;
        scene([&](World& w) {
            for (int k = 0; k < kBoxes; ++k) {
                // The object is named "b3" and its Recorder labelled "3", so one event such as
                // "3:begin b4" holds both numbers of the pair.
                SceneObject& o = w.createObject("b" + std::to_string(k));
                o.addComponent<BoxCollider>(Vec2{1, 1});
                o.addComponent<Recorder>(std::to_string(k));
                boxes.push_back(&o);
            }
        });
        int mismatches = 0;
        // 300 steps of 0.02 s are 6 s of physics. Three mismatches end a layout early, to keep a
        // broken run from flooding the output.
        for (int step = 0; step < 300 && mismatches < 3; ++step) {
            std::vector<Vec2> at;
            for (int k = 0; k < kBoxes; ++k) {
                // Box k runs k radians ahead of box 0, so neighbours move against each other
                // instead of together. Over the 300 steps the phase grows by 15, more than two
                // full turns.
                const float phase = static_cast<float>(step) * 0.05f + static_cast<float>(k);
                at.push_back(layout.at(k) + Vec2{0.6f * std::sin(phase), 0.6f * std::cos(phase * 1.3f)});
                boxes[k]->setPosition(at.back());
            }
            // Drops creations and whatever an earlier step left, including one skipped for being
            // near an edge, so the events read below belong to this step.
            take();
            // One step per frame matters: a pair that overlaps now then reports either a begin or
            // a stay, and together those name the current contacts.
            world.frame(0.02f);  // one physics step
            std::set<std::pair<int, int>> expected, found;
            bool nearEdge = false;
            for (int a = 0; a < kBoxes; ++a)
                for (int b = a + 1; b < kBoxes; ++b) {
                    // For unturned boxes of side 1, overlap means both centre distances are below
                    // 1. This is worked out from the positions alone, independently of the world's
                    // own search.
                    const float dx = std::abs(at[a].x - at[b].x), dy = std::abs(at[a].y - at[b].y);
                    nearEdge |= std::abs(dx - 1) < 1e-3f || std::abs(dy - 1) < 1e-3f;
                    if (dx < 1 && dy < 1) expected.insert({a, b});
                }
            if (nearEdge) continue;  // edges just meeting: rounding decides
            for (const std::string& e : take()) {
                const size_t colon = e.find(':');
                const size_t other = e.find(" b");
                // compare() returns 0 on a match, so the second half means "neither begin nor
                // stay". Lines without " b", such as "12:update", fail the first test, and ends
                // are dropped by the second.
                if (other == std::string::npos || (e.compare(colon + 1, 5, "begin") && e.compare(colon + 1, 4, "stay")))
                    continue;
                // In "12:begin b7" the colon is at 2 and " b" at 8, so the label is "12" and the
                // other number starts at 10: "7".
                const int a = std::stoi(e.substr(0, colon)), b = std::stoi(e.substr(other + 2));
                // Both boxes report the contact. Putting the smaller number first folds the two
                // reports into one pair and matches `expected`, where a < b.
                found.insert({std::min(a, b), std::max(a, b)});
            }
            if (found != expected) {
                ++mismatches;
                ADD_FAILURE() << "step " << step << ": " << found.size() << " contacts, " << expected.size()
                              << " pairs overlap";
            }
        }
    }
}

// The world boxes are remade only when something they depend on changes: each change below
// must still begin a contact, and undoing it end it. Boxes unrotated (their bounds are the test)
// and turned.
TEST_F(WorldBehaviour, ContactsFollowEveryChangeOfTheBoxOrItsParents) {
    SceneObject* holder = nullptr;
    SceneObject* b = nullptr;
    scene([&](World& w) {
        w.createObject("A").addComponent<BoxCollider>(Vec2{1, 1});
        w.find("A")->addComponent<Recorder>("A");
        holder = &w.createObject("Holder");
        // Holder at x = 1 plus B's local 2 puts B at x = 3, clear of A at 0. Both numbers enter
        // into the cases below.
        holder->setPosition({1, 0});
        b = &w.createObject("B", holder);
        b->setLocalPosition({2, 0});
        b->addComponent<BoxCollider>(Vec2{1, 1});
    });
    BoxCollider* box = b->getComponent<BoxCollider>();
    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    // Each change brings B to A by another route: own position gives 1 - 0.2 = 0.8, parent
    // position -1.2 + 2 = 0.8, parent scale 1 - 0.8·2 = -0.6, collider offset 3 - 2.2 = 0.8. A
    // size of 5.2 moves the left edge to 3 - 2.6 = 0.4, inside A's edge at 0.5. "Edges meeting"
    // puts B at (0, 1), where merely touching counts as a contact.
    const std::vector<Case> cases = {
        {"own position", [&] { b->setLocalPosition({-0.2f, 0}); }, [&] { b->setLocalPosition({2, 0}); }},
        {"parent position", [&] { holder->setPosition({-1.2f, 0}); }, [&] { holder->setPosition({1, 0}); }},
        {"parent scale", [&] { holder->setLocalScale({-0.8f, 1}); }, [&] { holder->setLocalScale({1, 1}); }},
        {"parent rotation", [&] { holder->setRotation(170); }, [&] { holder->setRotation(0); }},
        {"collider size", [&] { box->size = {5.2f, 1}; }, [&] { box->size = {1, 1}; }},
        {"collider offset", [&] { box->offset = {-2.2f, 0}; }, [&] { box->offset = {0, 0}; }},
        {"edges meeting", [&] { b->setLocalPosition({-1, 1}); }, [&] { b->setLocalPosition({2, 0}); }},
        // Last: its undo leaves the x ranges meeting, only y apart.
        {"stacked", [&] { b->setLocalPosition({-1, 0.9f}); }, [&] { b->setLocalPosition({-1, 1.2f}); }},
    };
    for (float turn : {0.0f, 10.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (turn != 0 ? ", turned" : ""));
            // The turn is set before the settling frames, and take() then drops their events, so
            // what is counted comes from the change alone.
            b->setLocalRotation(turn);
            frames(3);
            take();
            c.change();
            frames(3);
            // At least two physics steps run in these frames, yet the begin must appear once.
            EXPECT_EQ(count(take(), "A:begin B"), 1);
            c.undo();
            frames(3);
            EXPECT_FALSE(has(take(), "A:begin B"));
            // The end falls in the frames before this. A second batch, read on its own, shows that
            // no stay follows it.
            frames(3);
            EXPECT_FALSE(has(take(), "A:stay B")) << "apart again";
        }
    }
}

// getComponent finds a component class by its key and anything else by its type, first match
// first, on originals and copies alike.
TEST_F(WorldBehaviour, GetComponentFindsClassesBasesAndCopies) {
    SceneObject* tmpl = nullptr;
    scene([&](World& w) {
        // The order of adding matters, since the checks go by index: Still is 0, Ticker 1, and the
        // two Recorders follow, so "first" must win over "second".
        tmpl = &w.createTemplate("T");
        tmpl->addComponent<Still>();
        tmpl->addComponent<Ticker>();
        tmpl->addComponent<Recorder>("first");
        tmpl->addComponent<Recorder>("second");
    });
    SceneObject& copy = world.instantiate(*tmpl, {0, 0});
    for (SceneObject* o : {tmpl, &copy}) {
        SCOPED_TRACE(o->name);
        ASSERT_NE(o->getComponent<Recorder>(), nullptr);
        EXPECT_EQ(o->getComponent<Recorder>()->label, "first");
        EXPECT_EQ(o->getComponent<Ticker>(), o->components()[1].get());
        // Ticking<Ticker> is a base class of the component, not its own class, so this goes by
        // type. Component, a base of them all, must give index 0.
        EXPECT_EQ(o->getComponent<Ticking<Ticker>>(), o->components()[1].get());
        EXPECT_EQ(o->getComponent<Component>(), o->components()[0].get());
        EXPECT_EQ(o->getComponent<Early>(), nullptr);
        EXPECT_EQ(o->getComponent<BoxCollider>(), nullptr);
    }
}

TEST_F(WorldBehaviour, ThePressedObjectKeepsThePointerUntilRelease) {
    scene([](World& w) {
        SceneObject& low = w.createObject("low");
        // Covers -2 to 2 on both axes, so "high" and "ui" both lie over it. A press on either also
        // hits "low", and the test shows which one wins.
        low.addComponent<BoxCollider>(Vec2{4, 4});
        low.addComponent<Recorder>("low");
        SceneObject& high = w.createObject("high");
        high.order = 5;
        high.setPosition({1, 0});
        high.addComponent<BoxCollider>(Vec2{1, 1});
        high.addComponent<Recorder>("high");
        SceneObject& ui = w.createObject("ui");
        ui.setPosition({-1.5f, 1.5f});
        ui.addComponent<Button>(Vec2{1, 1});
    });
    int clicks = 0;
    world.find("ui")->getComponent<Button>()->addClick([&] { ++clicks; });
    auto pointerEvents = [&] {
        std::vector<std::string> out;
        for (auto& e : take())
            if (e.ends_with(":down") || e.ends_with(":drag") || e.ends_with(":up"))
                out.push_back(e);
        return out;
    };
    // Frame by frame: what the host sends, then what the objects hear in that frame.
    struct Step {
        std::function<void()> input;
        std::vector<std::string> heard;
    };
    // The steps share one pointer and build on each other: a drag needs the press before it, so
    // they cannot be reordered or run singly.
    const std::vector<Step> steps = {
        {[&] { world.pointerDown({1, 0}); }, {"high:down"}},        // topmost collider wins
        {[&] { world.pointerMove({-1, -1}); }, {"high:drag"}},      // drag goes to the pressed one
        {[&] { world.pointerMove({30, 30}); }, {"high:drag"}},      // even off every collider
        {[] {}, {"high:drag"}},                                     // every frame while held
        {[&] { world.pointerUp(); }, {"high:up"}},                  // release wherever it is
        {[] {}, {}},
        {[&] { world.pointerDown({-1, -1}); }, {"low:down"}},
        {[&] { world.pointerUp(); }, {"low:up"}},
        {[&] { world.pointerDown({-1, -1}); world.pointerUp(); }, {"low:down", "low:up"}},
        {[&] { world.pointerDown({-1.5f, 1.5f}); }, {}},            // UI first: no collider hears
        {[&] { world.pointerUp(); }, {}},
        {[&] { world.pointerDown({20, 20}); }, {}},                 // nothing there
        {[&] { world.pointerUp(); }, {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        steps[i].input();
        frames(1);
        EXPECT_EQ(pointerEvents(), steps[i].heard);
    }
    // The one click comes from the press and release on the button in the table; the presses
    // elsewhere add none.
    EXPECT_EQ(clicks, 1);
    // A press on the button released elsewhere is no click; a disabled one never clicks.
    world.pointerDown({-1.5f, 1.5f});
    frames(1);
    // The move off the button comes before the release, so this press must not count; `clicks`
    // stays at 1.
    world.pointerMove({10, 10});
    world.pointerUp();
    frames(1);
    // A disabled one never clicks: its tap runs the refused handlers instead, and only a tap.
    int refused = 0;
    Button* ui = world.find("ui")->getComponent<Button>();
    ui->addRefused([&refused] { ++refused; });
    world.pointerDown({-1.5f, 1.5f});
    // Press and release fall in the same frame and still make a click, which brings `clicks` to 2.
    world.pointerUp();
    frames(1);
    EXPECT_EQ(refused, 0) << "an interactable button clicks";
    ui->interactable = false;
    world.pointerDown({-1.5f, 1.5f});
    world.pointerUp();
    frames(1);
    world.pointerDown({-1.5f, 1.5f});
    frames(1);
    world.pointerMove({10, 10});
    world.pointerUp();
    frames(1);
    std::string why;
    // A click asked for directly is turned down too and gives its reason. It must not run the
    // refused handlers, as `refused` is expected to stay at the 1 from the tap.
    EXPECT_FALSE(world.click(*world.find("ui"), &why));
    EXPECT_EQ(why, "not interactable");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(refused, 1);
}

TEST_F(WorldBehaviour, AFingerThatJustMissesASmallPlaceTakesTheNearestOneWithinAFingertip) {
    // Two small places side by side, a big one further off, a small button on a panel.
    scene([](World& w) {
        // Left covers x from -1.5 to -0.5, right 0.5 to 1.5 and big 6 to 10, which leaves a gap
        // around 0 to press in.
        for (auto [name, x, size] : {std::tuple{"left", -1.0f, 1.0f}, {"right", 1.0f, 1.0f}, {"big", 8.0f, 4.0f}}) {
            SceneObject& o = w.createObject(name);
            o.setPosition({x, 0});
            o.addComponent<BoxCollider>(Vec2{size, size});
            o.addComponent<Recorder>(name);
        }
        SceneObject& panel = w.createObject("panel");
        panel.order = 10;
        panel.setPosition({0, 6});
        // As a raycast target the panel takes presses itself, so a press beside the button lands
        // on the panel rather than on nothing.
        panel.addComponent<Image>("", Vec2{8, 4})->raycastTarget = true;
        SceneObject& ok = w.createObject("ok", &panel);
        ok.order = 11;
        ok.setPosition({2, 6});
        ok.addComponent<Button>(Vec2{1, 0.6f});
    });
    int clicks = 0;
    world.find("ok")->getComponent<Button>()->addClick([&] { ++clicks; });
    // Makes one full press and release, a frame for each, and returns who heard the press. The
    // pointer is up again afterwards, so the cases do not affect one another.
    auto pressed = [&](std::function<void()> press) {
        take();
        press();
        frames(1);
        world.pointerUp();
        frames(1);
        std::vector<std::string> out;
        for (auto& e : take())
            if (e.ends_with(":down")) out.push_back(e);
        return out;
    };
    struct Case {
        const char* what;
        Vec2 at;
        float reach;
        std::vector<std::string> heard;
    };
    // The results fit half the reach of 2.0, that is 1, measured from a place's centre: 0.9 above
    // the left one hits, 1.1 misses. The big place already extends 2 from its centre, so 2.3 is
    // outside.
    const Case cases[] = {
        {"a mouse that misses presses nothing", {-1.0f, 0.9f}, 0.0f, {}},
        {"a finger just above the left place takes it", {-1.0f, 0.9f}, 2.0f, {"left:down"}},
        {"between the two small places: the nearer one", {0.3f, 0.2f}, 2.0f, {"right:down"}},
        {"a finger right on a place takes that one", {-1.2f, 0.0f}, 2.0f, {"left:down"}},
        {"further than half a fingertip: nothing", {-1.0f, 1.1f}, 2.0f, {}},
        {"a big place grows no further", {8.0f, 2.3f}, 2.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reach of 0 stands for the mouse, which must hit exactly.
        EXPECT_EQ(pressed([&] { c.reach > 0 ? world.fingerDown(c.at, c.reach) : world.pointerDown(c.at); }), c.heard);
    }
    // The small button on the panel: a finger on the panel just below it clicks it; a mouse
    // there does not, and neither does a finger further away on the panel.
    pressed([&] { world.pointerDown({2.0f, 5.4f}); });
    EXPECT_EQ(clicks, 0);
    // The button's lower edge is at 6 - 0.3 = 5.7, so 5.4 misses it by 0.3 but is 0.6 from its
    // centre, within 1. At x = -2 below, the centre is 4 away.
    pressed([&] { world.fingerDown({2.0f, 5.4f}, 2.0f); });
    EXPECT_EQ(clicks, 1);
    pressed([&] { world.fingerDown({-2.0f, 5.4f}, 2.0f); });
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldBehaviour, SceneLoadsReplaceObjectsAtTheEndOfTheFrameAndClassValuesSurvive) {
    world.registerScene(1, "One", [](World& w) { w.createObject("one").addComponent<Recorder>("one"); });
    world.registerScene(2, "Two", [](World& w) { w.createObject("two").addComponent<Recorder>("two"); });
    ASSERT_TRUE(world.loadScene("One"));
    // Used straight after loadScene(), with no frame in between: the scene is already built by
    // then. The handle is kept to show later that its object is gone.
    ObjectRef one = world.find("one")->ref();
    survivingValue = 7;
    take();
    // Added after the take(), so the load is requested from inside the update of the next frame
    // and has to be done when that frame ends.
    world.find("one")->addComponent<Loader>();
    frames(1);
    EXPECT_FALSE(one.get());
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_EQ(world.sceneNumber(), 2);
    EXPECT_TRUE(world.find("two"));
    EXPECT_EQ(survivingValue, 7);
    // An unknown name is refused with false and leaves the current scene as it was.
    EXPECT_FALSE(world.loadScene("Nowhere"));
    EXPECT_EQ(world.sceneName(), "Two");
}

TEST_F(WorldBehaviour, ASceneWhoseFilesAreNotAtHandWaitsWhileTheCurrentOneGoesOn) {
    world.registerScene(1, "One", [](World& w) { w.createObject("one").addComponent<Recorder>("one"); });
    world.registerScene(2, "Two", [](World& w) { w.createObject("two").addComponent<Recorder>("two"); });
    world.registerScene(3, "Three", [](World& w) { w.createObject("three"); });
    ASSERT_TRUE(world.loadScene("One"));
    bool twoReady = false;
    std::vector<std::string> asked;
    // The gate is set once "One" is loaded, so `asked` counts later requests. It holds back "Two"
    // alone, and it reads `twoReady` by reference, so changing the variable opens it.
    world.setSceneGate([&](const std::string& name) {
        asked.push_back(name);
        return name != "Two" || twoReady;
    });
    take();
    // True means that the request was accepted, not that the scene has changed: "One" must still
    // be playing two frames later.
    ASSERT_TRUE(world.loadScene("Two"));
    frames(2);
    EXPECT_EQ(world.sceneName(), "One");  // still playing, its objects updated
    EXPECT_EQ(count(take(), "one:update"), 2);
    EXPECT_TRUE(world.hasPendingLoad());
    EXPECT_GE(asked.size(), 2u);  // asked again each frame
    twoReady = true;
    frames(1);
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_FALSE(world.hasPendingLoad());
    // A later choice replaces the one still waiting.
    twoReady = false;
    ASSERT_TRUE(world.loadScene("Two"));
    frames(1);
    // "Three" passes the gate, so it loads although "Two" is still held back. No load may remain
    // pending, or "Two" would appear later.
    ASSERT_TRUE(world.loadScene("Three"));
    frames(1);
    EXPECT_EQ(world.sceneName(), "Three");
    EXPECT_FALSE(world.hasPendingLoad());
}

class Thrower : public Behaviour<Thrower> {
public:
    static constexpr std::string_view kTypeName = "Thrower";
    void update() override { throw std::runtime_error("boom"); }
};

TEST_F(WorldBehaviour, AComponentThatThrowsIsLoggedAndTheFrameGoesOn) {
    scene([](World& w) {
        // Made before "good", so the exception comes first in each frame, and the updates of
        // "good" prove that the rest of the frame was not given up.
        w.createObject("bad").addComponent<Thrower>();
        w.createObject("good").addComponent<Recorder>("good");
    });
    take();
    // Empties the engine's recent lines, so front() below is the first one logged by these two
    // frames.
    engine::takeRecentLogLines();
    frames(2);
    EXPECT_EQ(count(take(), "good:update"), 2);
    const auto log = engine::takeRecentLogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.front().find("Thrower on \"bad\" threw in an update: boom"), std::string::npos);
    world.loadSceneWith(3, "Other", [](World&) {});  // and the World is still usable
    EXPECT_EQ(world.sceneName(), "Other");
}

TEST_F(WorldBehaviour, TheStoreCommitsOncePerFrame) {
    scene([](World&) {});
    // Counts from here, so commits made while setting up do not matter. Nothing in the empty scene
    // writes to the store, and one commit per frame is expected all the same.
    const int before = prefs.commits;
    frames(3);
    EXPECT_EQ(prefs.commits - before, 3);
}
