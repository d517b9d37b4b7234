#pragma once
// The shape shared by the hummus restaurant's tutorials: a step counter, the hint image, the
// level's first product ("Track1 (1)", looked up every frame) and the once-only trigger flags.
// Each tutorial evaluates its triggers every frame in its own fixed order; the hint spots are
// scene configuration (world positions), preset to the kitchen the tutorials were drawn for.
//
// After the triggers (late update) the hint settles the level's pace: while a card to be read
// shows, the level stands still (time scale 0) and goes on when it leaves; the pause screen keeps
// its own use of the time scale. When the level ends the tutorial ends too, so that no card is
// left over the results.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/instantiateIng.h"
#include "results/MoneyCollected.h"
#include "results/PauseScreen.h"
#include "text/Language.h"
#include "tutorials/HintArt.h"
#include "tutorials/HintImage.h"

namespace tutorials {

using Spot = std::optional<engine::Vec2>;

template <class T>
class HumTutorial : public engine::Behaviour<T> {
public:
    int step = 0;
    engine::Ref<engine::Image> TutImage;  // scene configuration: starts fully transparent
    engine::ObjectRef Sandwich;
    engine::Ref<detectCollHummusRest> other;
    bool check = false;
    bool check1 = false;
    bool check2 = false;
    std::string language;

    void onCreate() override {
        step = 0;
        language = text::storedLanguage(this->world().prefs());
        FK_WIRED(TutImage, "its hint image");
        syncTapTarget(TutImage.get());
    }

    void lateUpdate() {
        if (ended_) return;
        if (levelOver()) return end();
        holdLevel(waitingForTap());
    }

protected:
    // The recipe of the level's first product this frame; none while it is not made yet or has
    // been served. The product found is kept; while there is none, the scene is searched again
    // only once the piles have made another product (they number them in order).
    std::optional<int> firstProduct() {
        engine::SceneObject* product = Sandwich.get();
        if (!(product && product->name == firstProductName()) && productsSeen_ != instantiateIng::number) {
            productsSeen_ = instantiateIng::number;
            product = this->world().find(firstProductName());
            Sandwich = product ? product->ref() : engine::ObjectRef{};
            other = product ? product->getComponent<detectCollHummusRest>() : nullptr;
        }
        if (!product || !product->activeInHierarchy() || product->name != firstProductName()) return std::nullopt;
        if (detectCollHummusRest* p = other.get()) return p->ProductID;
        return std::nullopt;
    }
    // `hint` names one of the hint pictures (a literal: it is kept).
    void show(std::string_view hint) {
        hint_ = hint;
        showHint(TutImage.get(), hint, language);
    }
    void reveal(std::string_view hint) {
        show(hint);
        revealHint(TutImage.get());
    }
    void moveTo(const Spot& at) { moveHint(TutImage.get(), at); }
    // Ends the tutorial: its object goes, and the hint image with it; a level it held goes on.
    void end() {
        holdLevel(false);
        ended_ = true;
        this->world().destroy(this->object());
    }

    // The cash hint ("tap the cash") leaves once cash has been picked up after it came.
    void leaveOnceCashIsCollected() {
        if (hint_ != "hummusTut17") return;
        if (cashBefore_ < 0) cashBefore_ = MoneyCollected::Money;
        else if (MoneyCollected::Money > cashBefore_) end();
    }

    static const std::string& firstProductName() {
        static const std::string name = instantiateIng::productName(1);
        return name;
    }

    void describeCommon(engine::FieldVisitor& v) {
        v.field("step", step);
        v.field("TutImage", TutImage);
        v.field("Sandwich", Sandwich);
        v.field("other", other);
        v.field("check", check);
        engine::numberedFields(v, "check", "", check1, check2);
        v.field("language", language);
    }

private:
    bool waitingForTap() const {
        const HintPicture* card = findHintPicture(hint_);
        const engine::Image* image = TutImage.get();
        return card && card->waits && image && image->color.a > 0.0f;
    }
    // The pause screen stops and restarts the level itself: a resume during a waiting card is
    // answered in the same frame (this runs after the buttons), so no time slips through.
    void holdLevel(bool hold) {
        engine::World& w = this->world();
        if (hold) {
            w.setTimeScale(0.0f);
        } else if (holding_ && !paused()) {
            w.setTimeScale(1.0f);
        }
        holding_ = hold;
    }
    bool paused() const {
        const engine::SceneObject* screen = pauseScreen_.get();
        const engine::SceneObject* panel = screen ? screen->child(PauseScreen::kPanelChild) : nullptr;
        return panel && panel->activeInHierarchy();
    }
    bool levelOver() {
        if (!lookedUp_) {  // the level's screens, once its objects all exist
            lookedUp_ = true;
            engine::World& w = this->world();
            if (engine::SceneObject* o = w.findAny("PauseScreen")) pauseScreen_ = o->ref();
            if (engine::SceneObject* o = w.findAny("FinishScreen")) finishScreen_ = o->ref();
        }
        const engine::SceneObject* finish = finishScreen_.get();
        return finish && finish->activeInHierarchy();
    }

    int productsSeen_ = -1;  // instantiateIng::number when the scene was last searched
    std::string_view hint_;  // the picture shown
    bool holding_ = false;   // this tutorial stopped the level
    float cashBefore_ = -1;  // gold picked up when the cash hint came
    engine::ObjectRef pauseScreen_;
    engine::ObjectRef finishScreen_;
    bool lookedUp_ = false;
    bool ended_ = false;  // going at the end of the frame
};

}  // namespace tutorials
