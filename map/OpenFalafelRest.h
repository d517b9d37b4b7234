#pragma once
// A restaurant on the world map ("FalafelRest" or "MashawiRest"). A press on it opens its
// window (its first child) and hides the other restaurant while the window is open; the
// window's buttons close it or enter the restaurant's menu.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class OpenFalafelRest : public engine::Behaviour<OpenFalafelRest> {
public:
    static constexpr std::string_view kTypeName = "OpenFalafelRest";
    static constexpr std::string_view kHummusName = "FalafelRest";
    static constexpr std::string_view kGrillName = "MashawiRest";

    // Scene configuration.
    engine::ObjectRef CloseWindow;
    engine::Ref<engine::AudioSource> button1sound;
    engine::Ref<engine::AudioSource> button2sound;
    engine::ObjectRef rest1Panel;
    engine::ObjectRef rest2Panel;

    void onCreate() override;
    void onPointerDown() override;
    void CloseUIWindow();
    void GoToRest();
    void GoToMashawiRest();
    void describe(engine::FieldVisitor& v) override;

private:
    // The other restaurant's map object, hidden while this one's window is open.
    engine::SceneObject* otherRestaurant() const;
};
