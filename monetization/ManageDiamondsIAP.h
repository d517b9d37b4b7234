#pragma once
// Opens and closes the diamond shop panel, its object's first child: the twin of ManageCoinsIAP.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class ManageDiamondsIAP : public engine::Behaviour<ManageDiamondsIAP> {
public:
    static constexpr std::string_view kTypeName = "ManageDiamondsIAP";

    // Scene configuration.
    engine::ObjectRef CoinsPanel;  // the gold shop panel
    engine::ObjectRef rest1Panel, rest2Panel, rest3Panel;
    engine::Ref<engine::AudioSource> button1sound, button2sound;

    void onCreate() override;
    void ShowPanel();
    void ClosePanel();
    void closeCoinPanel();

    void describe(engine::FieldVisitor& v) override;
};
