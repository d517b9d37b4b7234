#pragma once
// Grill place 1: the meat place "M1" or the vegetable place "V1".
#include "grill/MangalPlace.h"

class MangalAva1 : public grill::MangalPlace<MangalAva1, 1> {
public:
    static constexpr std::string_view kTypeName = "MangalAva1";
};
