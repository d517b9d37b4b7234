#pragma once
// A restaurant menu's two pages: child 0 of its object is the level list, child 1 the upgrade
// menu. Switching pages keeps both as they are (the list is not rebuilt).
#include "engine/Audio.h"
#include "engine/Component.h"

class LevelSelectionPanel : public engine::Behaviour<LevelSelectionPanel> {
public:
    static constexpr std::string_view kTypeName = "LevelSelectionPanel";

    engine::Ref<engine::AudioSource> button2sound;

    void ShowLevels();
    void ShowUpgrades();
    void GoToMap();
    void describe(engine::FieldVisitor& v) override { v.field("button2sound", button2sound); }

private:
    void showPage(int page);
};
