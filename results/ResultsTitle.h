#pragma once
// The results screen's title: one picture for each number of stars won ("Try again" to
// "Perfect!"), following the level's score.
#include <string>
#include <vector>

#include "engine/Component.h"

class ResultsTitle : public engine::Behaviour<ResultsTitle> {
public:
    static constexpr std::string_view kTypeName = "ResultsTitle";

    std::vector<std::string> titles;  // by stars, 0 to 3 (scene configuration)

    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("titles", titles); }
};
