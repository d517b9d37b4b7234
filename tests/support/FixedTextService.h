#pragma once
// A text service for runs without fonts (tests, fuzzing): every character is one size-unit wide,
// so wrapping is exact and predictable.
#include <string_view>
#include <vector>

#include "engine/Services.h"

namespace fktest {

class FixedTextService : public engine::TextService {
public:
    std::vector<engine::TextLine> layout(std::string_view, float size, std::string_view text,
                                         float width) override;
    bool hasGlyphs(std::string_view, std::string_view) override { return true; }
};

}  // namespace fktest
