// A preference store that lives in memory only: the store of tests, and the one the game falls
// back on when no real store is installed. Tests can delete entries and count saves to play the
// part of someone editing the file behind the game's back, and count commits (the writes a real
// store would put on disk together) to see which writes are grouped.
#pragma once

#include "engine/preference_store.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

class MemoryPreferenceStore : public PreferenceStore {
public:
    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key) override;
    float GetFloat(const std::string& key) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void Save() override { ++saveCount; }
    void BeginBatch() override { ++batchDepth; }
    void EndBatch() override;

    void RemoveKey(const std::string& key) { entries.erase(key); }
    int SaveCount() const { return saveCount; }
    // A write outside any batch is a commit of its own; a batch that wrote anything is one.
    int CommitCount() const { return commitCount; }

private:
    using Entry = std::variant<int, float, std::string>;

    template <typename T> T Get(const std::string& key) const;
    void Wrote();

    std::map<std::string, Entry> entries;
    int saveCount = 0;
    int commitCount = 0;
    int batchDepth = 0;
    bool batchWrote = false;
};

} // namespace engine
