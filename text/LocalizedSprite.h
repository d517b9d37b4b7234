#pragma once
// A picture with words drawn into it, named by its Arabic path: the object's UI image (or, when
// it has none, its world sprite) shows that picture in the stored language, from its creation
// and in every frame after a new choice.
#include <string>

#include "engine/Component.h"

namespace engine {
class PrefStore;
class SceneObject;
}  // namespace engine

namespace text {

class LocalizedSprite : public engine::Behaviour<LocalizedSprite> {
public:
    static constexpr std::string_view kTypeName = "LocalizedSprite";

    std::string arabic;    // scene configuration: the Arabic picture's path
    std::string language;  // the language shown

    void onCreate() override;
    void update() override;
    // Puts the picture of `language` on the object.
    void show();
    void describe(engine::FieldVisitor& v) override {
        v.field("arabic", arabic);
        v.field("language", language);
    }
};

// `path` on the object's UI image, or on its world sprite when it has no image.
void putPicture(engine::SceneObject& object, const std::string& path);

// Makes the picture now on `object` (its Arabic path) follow the stored language, starting now.
engine::SceneObject& localize(engine::SceneObject& object, const engine::PrefStore& prefs);

}  // namespace text
