#pragma once
// The shape shared by the hummus restaurant's tutorials: a step counter, the hint image, the
// level's first product ("Track1 (1)", looked up every frame) and the once-only trigger flags.
// Each tutorial evaluates its triggers every frame in its own fixed order; the hint spots are
// scene configuration (world positions), preset to the kitchen the tutorials were drawn for.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/instantiateIng.h"
#include "text/Language.h"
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
        syncTapTarget(TutImage.get());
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
    void show(std::string_view hint) { showHint(TutImage.get(), hint, language); }
    void reveal(std::string_view hint) {
        show(hint);
        revealHint(TutImage.get());
    }
    void moveTo(const Spot& at) { moveHint(TutImage.get(), at); }
    // Ends the tutorial: its object goes, and the hint image with it.
    void end() { this->world().destroy(this->object()); }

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
        v.field("check1", check1);
        v.field("check2", check2);
        v.field("language", language);
    }

private:
    int productsSeen_ = -1;  // instantiateIng::number when the scene was last searched
};

}  // namespace tutorials
