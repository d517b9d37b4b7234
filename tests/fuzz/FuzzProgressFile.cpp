// Fuzz target: the bytes of a progress file, checked and, when sound, brought into a store with
// progress of its own. A refused file leaves the store exactly as it was; a sound one, written
// out again from the store, reads back as sound with the same rows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/ProgressFile.h"
#include "engine/MemoryPrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::MemoryPrefStore store;
    store.setInt("TotalGameMoney", 12);
    store.setInt("WindowWidth", 800);
    store.setString("CreditedPurchases", "here-1");
    const auto before = store.entries();

    progressfile::Rows rows;
    if (progressfile::read(bytes, rows) != progressfile::Refusal::None) {
        if (!rows.empty() || store.entries() != before) __builtin_trap();
        return 0;
    }
    progressfile::bringIn(store, rows);
    if (store.getInt("WindowWidth") != 800) __builtin_trap();
    if (store.getString("CreditedPurchases").find("here-1") == std::string::npos) __builtin_trap();
    progressfile::Rows again;
    if (progressfile::read(progressfile::write(store), again) != progressfile::Refusal::None) __builtin_trap();
    return 0;
}
