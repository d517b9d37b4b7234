// Fuzz target: the bytes of a save file, opened by the preference store, read, written and
// committed, then opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/SqlitePrefStore.h"

namespace fs = std::filesystem;

namespace {

fs::path folder() {
    const fs::path shm = "/dev/shm";
    const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    return base / ("fk-fuzz-prefs-" + std::to_string(getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogQuiet(true);
    static const fs::path dir = folder();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const std::string path = (dir / "prefs.sqlite").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                 static_cast<std::streamsize>(size));
    // What the first opening saved must be what the second reads back.
    int saved = 0;
    bool committed = false;
    {
        engine::SqlitePrefStore store(path);
        const int gold = store.getInt("TotalGameMoney");
        saved = gold == INT32_MAX ? 0 : gold + 1;
        store.setInt("TotalGameMoney", saved);
        store.setFloat("XPPoints", store.getFloat("XPPoints") + 1.0f);
        store.setString("Language", store.getString("Language") + "x");
        store.commitFrame();
        // The folder can be written: whatever the file held, the store can write a save there,
        // the old one or a new one beside the damaged file kept aside.
        if (!store.persistent()) __builtin_trap();
        committed = !store.hasUnsavedChanges();
    }
    // And a file the store wrote is one it takes as sound.
    engine::SqlitePrefStore again(path);
    if (committed && again.getInt("TotalGameMoney") != saved) __builtin_trap();
    if (committed && !again.events().empty()) __builtin_trap();
    engine::takeRecentLogLines();
    return 0;
}
