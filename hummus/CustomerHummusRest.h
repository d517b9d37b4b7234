#pragma once
// Placeholder until the customer lands from the level branch: only the delivery hand-off values
// the products read.
#include <string>

#include "engine/Component.h"

class CustomerHummusRest : public engine::Behaviour<CustomerHummusRest> {
public:
    static constexpr std::string_view kTypeName = "CustomerHummusRest";
    static constexpr int kExecutionOrder = -100;
    static inline std::string objectName;
    static inline int PassedID1 = 0, PassedID2 = 0, PassedID3 = 0;
};
