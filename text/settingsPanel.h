#pragma once
// The language panel's buttons. Picking a language only stores it: the panel stays open until
// the player closes it, and every word and picture in view turns to the new language at once.
#include "engine/Component.h"
#include "engine/Handle.h"

class settingsPanel : public engine::Behaviour<settingsPanel> {
public:
    static constexpr std::string_view kTypeName = "settingsPanel";

    engine::ObjectRef SettPanel;  // the language panel (scene configuration)
    // Marks under the two language buttons (scene configuration): the stored choice shows its
    // mark, from the frame the button is pressed.
    engine::ObjectRef ArabicMark;
    engine::ObjectRef EnglishMark;

    // Once a language has been chosen the panel no longer greets the player.
    void onCreate() override;
    void update() override;
    void SetArabicLanguage();
    void SetEnglishLanguage();
    void CloseLangWin();
    void describe(engine::FieldVisitor& v) override {
        v.field("SettPanel", SettPanel);
        v.field("ArabicMark", ArabicMark);
        v.field("EnglishMark", EnglishMark);
    }
};
