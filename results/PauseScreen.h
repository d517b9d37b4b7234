#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"

// The pause panel's four button handlers: open, resume, restart the level, go to the world map.
// The panel is the second child of this component's object and starts hidden. Restarting hides
// the results screen first, so the results screen's retry button can use it too.
class PauseScreen : public engine::Behaviour<PauseScreen> {
public:
    static constexpr std::string_view kTypeName = "PauseScreen";
    static constexpr int kPanelChild = 1;

    engine::ObjectRef FinishLevelCan;  // the results screen's root
    engine::Ref<engine::AudioSource> Button1Sound;
    engine::Ref<engine::AudioSource> Button2Sound;

    void onCreate() override;
    void ShowPauseScreen();
    void BackToGame();
    void RestartLevel();
    void GoToMap();

    void describe(engine::FieldVisitor& v) override {
        v.field("FinishLevelCan", FinishLevelCan);
        engine::numberedFields(v, "Button", "Sound", Button1Sound, Button2Sound);
    }

private:
    void setPanelActive(bool active);
    void click2();
};
