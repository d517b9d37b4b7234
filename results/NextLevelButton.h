#pragma once
// The results screen's "Next" button: it shows only when the level after the one played is open
// (its unlocked key is 1, it is one of the restaurant's 40 and its scene exists) and loads it.
// The screen reveals its buttons together; this one then hides itself at once when there is no
// next level to go to.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"

class NextLevelButton : public engine::Behaviour<NextLevelButton> {
public:
    static constexpr std::string_view kTypeName = "NextLevelButton";
    static constexpr int kLastLevel = 40;

    engine::Ref<engine::AudioSource> clickSound;

    // The scene name of the level after the running one when it is open; empty otherwise.
    std::string nextScene() const;

    void onCreate() override;
    void GoToNextLevel();
};
