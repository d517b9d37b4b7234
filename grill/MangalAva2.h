#pragma once
// Grill place 2: the meat place "M2" or the vegetable place "V2".
#include "grill/MangalPlace.h"

class MangalAva2 : public grill::MangalPlace<MangalAva2, 2> {
public:
    static constexpr std::string_view kTypeName = "MangalAva2";
};
