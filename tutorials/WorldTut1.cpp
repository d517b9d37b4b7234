/*
 * Shows two map hints in turn, with the stored WorldTut1 value deciding whether they start at all.
 * update() starts the first and keeps its language current, and changeSteps() moves to the second
 * and then destroys the object.
 */
#include "tutorials/WorldTut1.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "text/Language.h"
#include "tutorials/HintImage.h"

void WorldTut1::onCreate() {
    step = 0;
    FK_WIRED(TutImage, "its hint image");
    tutorials::syncTapTarget(TutImage.get());
}

void WorldTut1::update() {
    // reread() stands left of the && so that it runs every frame, even at step 0 when no picture
    // needs redrawing.
    engine::PrefStore& prefs = world().prefs();
    // The picture on screen turns with a new choice of language.
    if (text::reread(language, prefs) && step >= 1)
        tutorials::showHint(TutImage.get(), step == 1 ? "Tut01" : "Tut02", language);
    TutCheck = keys::read(prefs, keys::WorldTut1);
    if (TutCheck == 0 && prefs.hasKey(keys::Language.name)) {
        step = 1;
        tutorials::showHint(TutImage.get(), "Tut01", language);
        tutorials::revealHint(TutImage.get());
        // The next frame reads 1 back, so this block runs once and cannot pull step 2 or 3 back to
        // 1.
        keys::write(prefs, keys::WorldTut1, 1);
    }
    if (step == 2) step = 3;
}

void WorldTut1::changeSteps() {
    engine::Image* image = TutImage.get();
    if (step == 1) {
        tutorials::showHint(image, "Tut02", language);
        tutorials::moveHint(image, kSecondAt);
        if (image) image->size = kSecondSize;
        // Follows the move and the resize, so the tap target is synced with the picture's final
        // place and size.
        tutorials::syncTapTarget(image);
        step = 2;
    } else if (step >= 3) {
        world().destroy(object());
    }
}

void WorldTut1::describe(engine::FieldVisitor& v) {
    v.field("step", step);
    v.field("TutImage", TutImage);
    v.field("TutCheck", TutCheck);
    v.field("language", language);
}
