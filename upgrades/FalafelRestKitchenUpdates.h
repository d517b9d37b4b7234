#pragma once
// The hummus upgrade menu's selection: one click handler per upgrade button, each storing its
// upgrade as "SelectedKUpgrade" for the side panel and the buy button. Every frame it makes the
// first 21 buttons usable as the restaurant's levels unlock them (never the other way).
#include <span>
#include <string_view>
#include <vector>

#include "core/ProgressKeys.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class FalafelRestKitchenUpdates : public engine::Behaviour<FalafelRestKitchenUpdates> {
public:
    static constexpr std::string_view kTypeName = "FalafelRestKitchenUpdates";

    // Every upgrade button's handler, in `button` order. The first kGoverned are made usable
    // once "HummusRestLevelLastUnlocked" reaches `fromLevel`; the scene sets the others.
    struct Selection {
        std::string_view upgrade;
        void (FalafelRestKitchenUpdates::*select)();
        int fromLevel;
    };
    static constexpr size_t kGoverned = 21;
    static std::span<const Selection> selections();

    engine::Ref<engine::AudioSource> button2sound;
    // The upgrade buttons in the order of selections() (scene configuration), at least the
    // kGoverned first; each element is the button's object or one whose children hold it.
    std::vector<engine::ObjectRef> button;

    void update() override;

    void RegSlotsUpdater();
    void RegBredPrice();
    void TeaCupsUpdater();
    void TeaPriceUpdater();
    void FalafelPlaceUpdater();
    void FalafelPriceUpdater();
    void HamamSlotsUpdater();
    void HamamPriceUpdater();
    void HummusPriceUpdater();
    void FoolPriceUpdater();
    void SaladRegPriceUpdater();
    void SaladTahPriceUpdater();
    void HotSaucePriceUpdater();
    void ContPortionsUpdater();
    void ContPriceUpdater();
    void ChickPeaPriceUpdater();
    void MintPriceUpdater();
    void SourPriceUpdater();
    void LightsUpdater();
    void PlantsUpdater();
    void ChairsUpdater();
    void SpeakersUpdater();
    void TVUpdater();
    void TablesUpdater();

    void describe(engine::FieldVisitor& v) override;

private:
    void select(keys::IntKey upgrade);
    bool warnedShort_ = false;
};
