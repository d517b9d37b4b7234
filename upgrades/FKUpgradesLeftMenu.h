#pragma once
// The upgrade menu's side panel: the picture of the selected upgrade at its current level, in
// the chosen language. No selection, or a name that is not a hummus upgrade, leaves the
// picture as it is.
#include <string>

#include "engine/Component.h"

class FKUpgradesLeftMenu : public engine::Behaviour<FKUpgradesLeftMenu> {
public:
    static constexpr std::string_view kTypeName = "FKUpgradesLeftMenu";

    int level = 0;
    std::string type;
    std::string language;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    // The (type, level) last shown, so a steady frame builds no path.
    std::string shownType_;
    int shownLevel_ = -1;
};
