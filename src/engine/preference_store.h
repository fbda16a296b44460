// The persistent key-value store that settings and best scores live in: integer, float and text
// entries under text keys. The game never talks to it directly; every read and write goes through
// DataManager, which adds and checks a checksum entry for each value.
#pragma once

#include <string>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // True when the key holds an entry of any kind.
    virtual bool HasKey(const std::string& key) = 0;

    // A key that is absent, or holds an entry of another kind, reads as 0, 0.0 or "".
    virtual int GetInt(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;

    // A set replaces whatever the key held before, whatever its kind.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Writes everything to disk now.
    virtual void Save() = 0;

    // The writes between a BeginBatch and its EndBatch reach the disk together or not at all, so
    // a value and its checksum, or the writes that end an activity, are never found half-done.
    // Batches nest: an inner one joins the outer one, and only the outermost end writes. A store
    // that writes nothing to disk has nothing to group. PreferenceBatch brackets a scope.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

} // namespace engine
