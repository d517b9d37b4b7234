#pragma once
// Grill place 4: the meat place "M4".
#include "grill/MangalPlace.h"

class MangalAva4 : public grill::MangalPlace<MangalAva4, 4> {
public:
    static constexpr std::string_view kTypeName = "MangalAva4";
};
