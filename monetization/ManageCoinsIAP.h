#pragma once
// Opens and closes the gold shop panel, its object's first child. While it is open the three
// configured objects (the restaurants and the settings) are hidden.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class ManageCoinsIAP : public engine::Behaviour<ManageCoinsIAP> {
public:
    static constexpr std::string_view kTypeName = "ManageCoinsIAP";

    // Scene configuration.
    engine::ObjectRef DiaPanel;  // the diamond shop panel
    engine::ObjectRef rest1Panel, rest2Panel, rest3Panel;
    engine::Ref<engine::AudioSource> button1sound, button2sound;

    void onCreate() override;
    void ShowPanel();
    void ClosePanel();
    void closeDiaPanel();

    void describe(engine::FieldVisitor& v) override;
};
