// Reads the attributes of one XML element on behalf of one tuning record, naming the record and
// field in its errors ("AudioEffect \"Click\".volume: ..."). All readers of a file share one error
// text and only the first problem is kept, so a loader can read a whole record and check once.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class TuningRecordReader {
public:
    TuningRecordReader(pugi::xml_node node, std::string record, std::string& firstError);

    // Required attributes: a missing one is an error and reads as 0 or "". Texts must not be
    // empty either: every authored text is a name, a symbol or a string-table key.
    std::string Text(const char* field);
    int32_t Int(const char* field);
    float Float(const char* field);
    // Optional attributes: a missing one reads as the record's own default.
    int32_t Int(const char* field, int32_t fallback);
    float Float(const char* field, float fallback);
    bool Bool(const char* field, bool fallback);

    // The reader of a required child element named after a field of this record.
    TuningRecordReader Child(const char* field);

    // Rejects attributes and child elements the record does not have, so a misspelt optional
    // attribute is reported instead of silently taking its default.
    void RejectUnknown(std::initializer_list<std::string_view> attributes,
                       std::initializer_list<std::string_view> elements);

    // Fails the field unless low <= value <= high.
    void RequireBetween(const char* field, float value, float low, float high);

    void Fail(std::string_view field, std::string_view message);
    bool Failed() const { return !firstError.empty(); }
    const std::string& Record() const { return record; }

private:
    std::string FieldPath(std::string_view field) const;
    bool Has(const char* field) const;
    int32_t ParseInt(const char* field);
    float ParseFloat(const char* field);

    pugi::xml_node node;
    std::string record;
    std::string& firstError;
};
