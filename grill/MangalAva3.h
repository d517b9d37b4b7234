#pragma once
// Grill place 3: the meat place "M3" or the vegetable place "V3".
#include "grill/MangalPlace.h"

class MangalAva3 : public grill::MangalPlace<MangalAva3, 3> {
public:
    static constexpr std::string_view kTypeName = "MangalAva3";
};
