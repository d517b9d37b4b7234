#pragma once
// The settings object: opens the language panel by itself on first launch (no language chosen
// yet); a touch opens the settings menu (from which the language panel is reached), or the
// language panel where a scene has no settings menu.
#include "engine/Component.h"
#include "engine/Handle.h"

class openSettings : public engine::Behaviour<openSettings> {
public:
    static constexpr std::string_view kTypeName = "openSettings";

    engine::ObjectRef SettPanel;     // the language panel (scene configuration)
    engine::ObjectRef SettingsMenu;  // the settings menu (scene configuration; may be unset)

    void onCreate() override;
    void onPointerDown() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("SettPanel", SettPanel);
        v.field("SettingsMenu", SettingsMenu);
    }
};
