#pragma once
// The settings object: opens the language panel by itself on first launch (no language chosen
// yet), and whenever it is touched.
#include "engine/Component.h"
#include "engine/Handle.h"

class openSettings : public engine::Behaviour<openSettings> {
public:
    static constexpr std::string_view kTypeName = "openSettings";

    engine::ObjectRef SettPanel;  // the language panel (scene configuration)

    void onCreate() override;
    void onPointerDown() override;
    void describe(engine::FieldVisitor& v) override { v.field("SettPanel", SettPanel); }
};
