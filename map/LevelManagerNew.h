#pragma once
// A restaurant's level list. On creation it builds one button per configured level from the
// template: the number and caption, the lock state (a level unlocked in the store, or configured
// unlocked, is playable), the best stars; then writes every button's lock state back, so the
// configured first level reads as unlocked everywhere. A button loads its level's scene, named
// by the restaurant and the level number.
#include <string>
#include <vector>

#include "core/Tags.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class LevelButtonNew;

class LevelManagerNew : public engine::Behaviour<LevelManagerNew> {
public:
    static constexpr std::string_view kTypeName = "LevelManagerNew";

    struct level2 {
        std::string LevelText;  // "1" to "40": names the level's scene and keys
        std::string JustText;   // the caption
        int UnLocked = 0;
        bool IsInteractable = false;
    };

    // Scene configuration.
    std::string RestaurantName;
    bool Deleted = false;
    engine::ObjectRef levelButton;
    engine::ObjectRef Spacer;
    std::vector<level2> LevelList2;

    void onCreate() override;
    void FillList();
    void SaveAll();
    // Click handler: erases the whole store (progress, money, upgrades, language).
    void DeleteAll();
    // Click handler: loads the scene named `value`.
    void loadLevels(const std::string& value);

    void describe(engine::FieldVisitor& v) override;

private:
    void addButton(level2& record, engine::SceneObject& templ, engine::SceneObject& spacer);
    void loadLevelOf(const engine::Ref<LevelButtonNew>& button);
};
