#pragma once
// The hand-over of a served product to the three order slots of its delivery target, shared by
// the restaurants' served products: the first open slot that asks for the product takes it.
#include <array>

namespace core {

// Slot k (1 to 3) is open while it does not read its done mark -k. The slot that takes the
// product gets its delivery flag raised and reads -k until the next refresh of the copies, so
// one bubble is never filled twice in one frame. Returns the slot, or 0 when none matches.
inline int handOverToSlot(int product, const std::array<int*, 3>& slots, const std::array<bool*, 3>& flags) {
    for (int k = 1; k <= 3; ++k) {
        int& slot = *slots[k - 1];
        if (slot == -k || slot != product) continue;
        *flags[k - 1] = true;
        slot = -k;
        return k;
    }
    return 0;
}

}  // namespace core
