/*
 * Works out the next level's scene name from the running scene's name; an empty answer means there
 * is nowhere to go. Creation uses it to hide the button, and a click asks again before loading.
 */
#include "results/NextLevelButton.h"

#include <cctype>
#include <charconv>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

std::string NextLevelButton::nextScene() const {
    // A level scene's name is its restaurant's name followed by the level number.
    const std::string& scene = world().sceneName();
    // Walks back over the trailing digits: "Mashawi12" splits at 7 into "Mashawi" and 12, which
    // leads to "Mashawi13".
    size_t digits = scene.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(scene[digits - 1]))) --digits;
    int level = 0;
    // A name with no trailing digits, with digits only, or with a number too big for int has no
    // next level.
    if (digits == 0 || digits == scene.size() ||
        std::from_chars(scene.data() + digits, scene.data() + scene.size(), level).ec != std::errc{})
        return {};
    const std::string restaurant = scene.substr(0, digits);
    const int next = level + 1;
    if (next > kLastLevel || keys::read(world().prefs(), keys::levelUnlocked(restaurant, next)) != 1) return {};
    std::string name = restaurant + std::to_string(next);
    return world().sceneNumberOf(name) >= 0 ? name : std::string();
}

void NextLevelButton::onCreate() {
    if (nextScene().empty()) object().setActive(false);
}

void NextLevelButton::GoToNextLevel() {
    const std::string scene = nextScene();
    if (scene.empty()) return;
    if (clickSound) clickSound->play();
    world().loadScene(scene);
}
