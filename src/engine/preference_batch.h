// Groups the writes made to a preference store during a scope into one batch (see
// PreferenceStore::BeginBatch): they reach the disk together when the outermost batch ends.
#pragma once

#include "engine/preference_store.h"

namespace engine {

class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store(store) { store.BeginBatch(); }
    ~PreferenceBatch() { store.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store;
};

} // namespace engine
