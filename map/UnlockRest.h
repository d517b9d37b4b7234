#pragma once
// The grill restaurant's window, locked or open. The first time it is seen it starts the lock
// at 5 videos; every frame it shows the buy and video buttons with the videos still needed
// while the restaurant is locked, and the enter button once it is open.
#include "engine/Component.h"
#include "engine/Handle.h"

class UnlockRest : public engine::Behaviour<UnlockRest> {
public:
    static constexpr std::string_view kTypeName = "UnlockRest";
    static constexpr int kVideosToUnlock = 5;

    // Scene configuration.
    engine::ObjectRef LevelsButton;
    engine::ObjectRef AdsButton;
    engine::ObjectRef BuyButton;
    engine::ObjectRef AdsRemainingText;
    int RestUnlocked = 0;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;
};
