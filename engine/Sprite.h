#pragma once
// A world-space sprite. `sprite` is a sprite resource path ("GUI/PauseMenu"); the picture is
// drawn centred on the object, moved by `offset` (world units, neither rotated nor scaled),
// `size` world units large (0,0: the picture's own size at 100 pixels per unit), tinted by
// `color`, in the object's drawing order: among the world sprites, beneath all UI, unless
// `drawWithUi` puts it among the UI by that same order (a sprite the player holds can so pass
// over the screen's bars).
#include <string>

#include "engine/Component.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer> {
public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string path, Vec2 s = {}) : sprite(std::move(path)), size(s) {}

    std::string sprite;
    Vec2 size{};
    Vec2 offset{};
    Color color = Color::white();
    bool flipX = false;
    bool drawWithUi = false;

    void describe(FieldVisitor& v) override {
        v.field("sprite", sprite);
        v.field("size", size);
    }
};

}  // namespace engine
