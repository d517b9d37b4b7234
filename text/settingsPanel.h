#pragma once
// The language panel's buttons. Picking a language only stores it: the panel stays open until
// the player closes it, and each picture takes the new language when its scene is next loaded.
#include "engine/Component.h"
#include "engine/Handle.h"

class settingsPanel : public engine::Behaviour<settingsPanel> {
public:
    static constexpr std::string_view kTypeName = "settingsPanel";

    engine::ObjectRef SettPanel;  // the language panel (scene configuration)

    // Once a language has been chosen the panel no longer greets the player.
    void onCreate() override;
    void SetArabicLanguage();
    void SetEnglishLanguage();
    void CloseLangWin();
    void describe(engine::FieldVisitor& v) override { v.field("SettPanel", SettPanel); }
};
