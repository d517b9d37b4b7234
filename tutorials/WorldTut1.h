#pragma once
// The world map's tutorial, once in the life of the saved progress: the first frame on the map
// with a language chosen shows the first picture and writes "WorldTut1" at once, so leaving
// the map early ends it for good. A tap shows the second, big picture (it becomes step 3 in the
// next frame, so a second tap in the same frame does nothing); a tap on that ends it. The
// picture shown turns with a new choice of language.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Ui.h"

class WorldTut1 : public engine::Behaviour<WorldTut1> {
public:
    static constexpr std::string_view kTypeName = "WorldTut1";
    static constexpr engine::Vec2 kSecondAt{-0.75f, 0.75f};
    static constexpr engine::Vec2 kSecondSize{30.0f, 15.0f};

    int step = 0;
    engine::Ref<engine::Image> TutImage;  // scene configuration: starts fully transparent
    int TutCheck = 0;
    std::string language;

    void onCreate() override;
    void update() override;
    void changeSteps();
    void describe(engine::FieldVisitor& v) override;
};
