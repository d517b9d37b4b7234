#pragma once
// A preference store that never touches disk: the values live as long as the object. For tests of
// game components and for runs that must leave no trace.
#include "engine/CachedPrefStore.h"

namespace engine {

class MemoryPrefStore : public CachedPrefStore {
public:
    void commitFrame() override { markSaved(); }
};

}  // namespace engine
