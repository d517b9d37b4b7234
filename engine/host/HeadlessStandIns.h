#pragma once
// Temporary stand-ins for the services that land from other branches (the SQLite store, the TTF
// text service, the software canvas). Deleted once they are merged.
#include "engine/Services.h"

namespace engine::standin {

class Text : public TextService {
public:
    std::vector<TextLine> layout(std::string_view, float, std::string_view utf8, float) override {
        return {TextLine{0, 0, static_cast<int>(utf8.size())}};
    }
    bool hasGlyphs(std::string_view, std::string_view) override { return true; }
};

}  // namespace engine::standin
