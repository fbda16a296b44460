/*
 * Keeps typed entries in a map and counts commits, with writes inside a batch counted once when
 * the outermost batch ends.
 */
#include "engine/memory_preference_store.h"

namespace engine {

template <typename T> T MemoryPreferenceStore::Get(const std::string& key) const
{
    auto found = entries.find(key);
    if (found == entries.end()) {
        return T{};
    }
    // An entry of another type reads like a missing one: after SetInt, GetString returns an empty
    // string.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool MemoryPreferenceStore::HasKey(const std::string& key)
{
    return entries.contains(key);
}

int MemoryPreferenceStore::GetInt(const std::string& key)
{
    return Get<int>(key);
}

float MemoryPreferenceStore::GetFloat(const std::string& key)
{
    return Get<float>(key);
}

std::string MemoryPreferenceStore::GetString(const std::string& key)
{
    return Get<std::string>(key);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value)
{
    entries[key] = value;
    Wrote();
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value)
{
    entries[key] = value;
    Wrote();
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value)
{
    entries[key] = value;
    Wrote();
}

void MemoryPreferenceStore::EndBatch()
{
    // Only the outermost end commits: two nested batches with three writes add one commit, and a
    // batch without writes adds none.
    if (--batchDepth == 0 && batchWrote) {
        batchWrote = false;
        ++commitCount;
    }
}

void MemoryPreferenceStore::Wrote()
{
    if (batchDepth > 0) {
        batchWrote = true;
    }
    else {
        ++commitCount;
    }
}

} // namespace engine
