// The preference store on a real file: what the game pays per read, per write and per frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/SqlitePrefStore.h"

namespace {

// A store the size of a long-played save: about 200 keys of all three types.
class StoreFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        dir_ = std::filesystem::temp_directory_path() /
               ("fk-store-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        store_ = std::make_unique<engine::SqlitePrefStore>((dir_ / "prefs.sqlite").string());
        // Each round writes five keys, so 40 rounds give 200: 120 ints, 40 floats and 40 strings.
        for (int i = 0; i < 40; ++i) {
            keys_.push_back("HummusRestLevel" + std::to_string(i + 1) + "_score");
            store_->setInt(keys_.back(), i % 4);
            store_->setInt("MashawiRestLevel" + std::to_string(i + 1), 1);
            store_->setInt("HummusRestLevel" + std::to_string(i + 1), 1);
            store_->setFloat("Float" + std::to_string(i), i * 0.5f);
            store_->setString("Text" + std::to_string(i), "Arabic");
        }
        // Commits the setup's writes here, so that the first timed commit does not pay for them.
        store_->commitFrame();
    }
    void TearDown(const benchmark::State&) override {
        // The store is released before its folder is deleted. The keys are cleared because SetUp
        // appends, and the library may run the same fixture object again.
        store_.reset();
        keys_.clear();
        std::filesystem::remove_all(dir_);
    }

protected:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SqlitePrefStore> store_;
    std::vector<std::string> keys_;
};

BENCHMARK_F(StoreFixture, ReadInt)(benchmark::State& state) {
    // Index 17 is "HummusRestLevel18_score", saved as 17 % 4 = 1. The view stays valid because
    // keys_ does not change before TearDown.
    const std::string_view key = keys_[17];
    for (auto _ : state) benchmark::DoNotOptimize(store_->getInt(key));
}

BENCHMARK_F(StoreFixture, UnchangedWrite)(benchmark::State& state) {
    const std::string_view key = keys_[17];
    // Writing back the value just read keeps every timed write unchanged.
    const int value = store_->getInt(key);
    for (auto _ : state) store_->setInt(key, value);
}

BENCHMARK_F(StoreFixture, ChangedWriteAndFrameCommit)(benchmark::State& state) {
    int gold = 0;
    for (auto _ : state) {
        // The increment makes each write differ from the one before, so every commit has a change
        // to save.
        store_->setInt("TotalGameMoney", ++gold);
        store_->commitFrame();
    }
}

BENCHMARK_F(StoreFixture, EmptyFrameCommit)(benchmark::State& state) {
    // Nothing is written after SetUp's commit, so these have no pending change.
    for (auto _ : state) store_->commitFrame();
}

}  // namespace
