/*
 * Turns the saved stove level into one row of a table and applies it: picture, brewing time and
 * locks on the pots' places. ReadLevel does all of this and is safe to repeat, so creation, every
 * update and a newly created pot can call it in any order.
 */
#include "hummus/TeaStove.h"

#include "core/ProgressKeys.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Wiring.h"
#include "engine/World.h"

// The stove's brewing time, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{TeaStove::kTypeName, {{"processTime2", &TeaStove::processTime2}}};

namespace {
struct StoveRow {
    int picture;  // 1 to 3: Lvl1 to Lvl3
    int brewing;
    bool secondPot, thirdPot;
};
// Indexed by stove level. Level 1 only shortens the brewing from 15 to 9; level 2 adds the second
// pot and level 3 the third.
constexpr StoveRow kRows[] = {
    {1, 15, false, false},
    {1, 9, false, false},
    {2, 8, true, false},
    {3, 4, true, true},
};

void setLocked(const engine::Ref<placeAvailability>& place, bool locked) {
    if (placeAvailability* p = place.get()) p->locked = locked;
}
}  // namespace

void TeaStove::onCreate() {
    rend_ = object().getComponent<engine::SpriteRenderer>();
    FK_WIRED(rend_.get(), "its picture");
    FK_WIRED(firstTeaPot && SecondTeaPot && ThirdTeaPot, "its three tea pots");
    ReadLevel();
}

int TeaStove::brewingTime(int level) { return level >= 0 && level <= 3 ? kRows[level].brewing : -1; }

void TeaStove::ReadLevel() {
    TeaStoveLvl = keys::read(world().prefs(), keys::TeaCups);
    // Guards the table index below; picture, times and locks stay as they were.
    if (TeaStoveLvl < 0 || TeaStoveLvl > 3) return;
    const StoveRow& row = kRows[TeaStoveLvl];
    const std::string& picture = row.picture == 1 ? Lvl1 : row.picture == 2 ? Lvl2 : Lvl3;
    if (auto* r = rend_.get(); r && r->sprite != picture) r->sprite = picture;
    // Pots read the time from their stove object, while tea cups copy the class-wide one when they
    // are created, so both must change together.
    processTime = row.brewing;
    processTime2 = row.brewing;
    // The first pot's place is open at every level, so the rows hold no flag for it.
    setLocked(firstTeaPot, false);
    setLocked(SecondTeaPot, !row.secondPot);
    setLocked(ThirdTeaPot, !row.thirdPot);
}

void TeaStove::describe(engine::FieldVisitor& v) {
    v.field("TeaStoveLvl", TeaStoveLvl);
    v.field("processTime", processTime);
    engine::numberedFields(v, "Lvl", "", Lvl1, Lvl2, Lvl3);
    v.field("firstTeaPot", firstTeaPot);
    v.field("SecondTeaPot", SecondTeaPot);
    v.field("ThirdTeaPot", ThirdTeaPot);
}
