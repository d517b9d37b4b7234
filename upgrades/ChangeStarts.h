#pragma once
// On each upgrade button (named after its upgrade's key): up to three filled stars for the
// levels bought and the upgrade's icon in the chosen language. Children 0 to 2 are the star
// images, child 3 the icon. Serves both restaurants' menus.
#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ui.h"

class ChangeStarts : public engine::Behaviour<ChangeStarts> {
public:
    static constexpr std::string_view kTypeName = "ChangeStarts";

    int level = 0;
    std::string Myname;
    std::string unPopulated;  // empty star (scene configuration)
    std::string Populated;    // filled star (scene configuration)
    std::string language;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    void setChildSprite(int child, const std::string& sprite);
    std::optional<std::string> icon_;
    // Children 0 to 2 the stars, 3 the icon: their images, looked up once on creation.
    std::array<engine::Ref<engine::Image>, 4> images_;
};
