/*
 * Turns the attributes of one pugixml element into checked numbers, texts and flags. The reading
 * methods test for presence through Has, convert through ParseInt or ParseFloat and report through
 * Fail, which writes to a string owned by the caller. They return some value even after a problem,
 * so a caller has to look at that string, or at Failed, before it uses what it read.
 */
#include "exercises/tuning_record_reader.h"

#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace {

// from_chars ignores the locale, so "0.5" means a half on every machine; the whole text must be
// the number (no spaces, no trailing units).
template <typename Number> bool ParseWhole(std::string_view text, Number& out)
{
    // from_chars accepts no leading space or "+", and stop must reach the end: "12.5" read as
    // int32_t stops at the point and fails. "3000000000" fails too, since it overflows int32_t.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

} // namespace

// The record name only labels messages. firstError is kept as a reference, so the string must
// outlive this reader and the readers made by Child; the document behind node must live as long.
TuningRecordReader::TuningRecordReader(pugi::xml_node node, std::string record,
                                       std::string& firstError)
    : node(node), record(std::move(record)), firstError(firstError)
{
}

std::string TuningRecordReader::Text(const char* field)
{
    if (!Has(field)) {
        Fail(field, "missing attribute");
        return {};
    }
    std::string text = node.attribute(field).value();
    if (text.empty()) {
        Fail(field, "must not be empty");
    }
    return text;
}

int32_t TuningRecordReader::Int(const char* field)
{
    if (!Has(field)) {
        Fail(field, "missing attribute");
        return 0;
    }
    return ParseInt(field);
}

float TuningRecordReader::Float(const char* field)
{
    if (!Has(field)) {
        Fail(field, "missing attribute");
        return 0;
    }
    return ParseFloat(field);
}

// The fallback stands in for an absent attribute only; one that is present but malformed still
// fails.
int32_t TuningRecordReader::Int(const char* field, int32_t fallback)
{
    return Has(field) ? ParseInt(field) : fallback;
}

float TuningRecordReader::Float(const char* field, float fallback)
{
    return Has(field) ? ParseFloat(field) : fallback;
}

bool TuningRecordReader::Bool(const char* field, bool fallback)
{
    if (!Has(field)) {
        return fallback;
    }
    const std::string_view text = node.attribute(field).value();
    if (text != "true" && text != "false") {
        Fail(field, "\"" + std::string(text) + "\" is not true or false");
    }
    return text == "true";
}

TuningRecordReader TuningRecordReader::Child(const char* field)
{
    const pugi::xml_node child = node.child(field);
    if (!child) {
        Fail(field, "missing element");
    }
    // For a missing element this reader holds a null node. Required reads on it fail as well, but
    // Fail keeps the first message, so the caller sees "missing element".
    return TuningRecordReader(child, FieldPath(field), firstError);
}

void TuningRecordReader::RejectUnknown(std::initializer_list<std::string_view> attributes,
                                       std::initializer_list<std::string_view> elements)
{
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::find(attributes.begin(), attributes.end(), attribute.name()) == attributes.end()) {
            Fail(attribute.name(), "unknown attribute");
        }
    }
    for (const pugi::xml_node child : node.children()) {
        const bool isElement = child.type() == pugi::node_element;
        if (isElement &&
            std::find(elements.begin(), elements.end(), child.name()) == elements.end()) {
            Fail(child.name(), "unknown element");
        }
    }
}

void TuningRecordReader::RequireBetween(const char* field, float value, float low, float high)
{
    // Written as a negated range test so that NaN, for which both comparisons are false, fails as
    // well.
    if (!(value >= low && value <= high)) {
        Fail(field, "must be from " + engine::NumberText(low) + " to " + engine::NumberText(high));
    }
}

void TuningRecordReader::Fail(std::string_view field, std::string_view message)
{
    if (firstError.empty()) {
        firstError = FieldPath(field) + ": " + std::string(message);
    }
}

std::string TuningRecordReader::FieldPath(std::string_view field) const
{
    return record.empty() ? std::string(field) : record + "." + std::string(field);
}

bool TuningRecordReader::Has(const char* field) const
{
    return static_cast<bool>(node.attribute(field));
}

int32_t TuningRecordReader::ParseInt(const char* field)
{
    const std::string_view text = node.attribute(field).value();
    int32_t value = 0;
    if (!ParseWhole(text, value)) {
        Fail(field, "\"" + std::string(text) + "\" is not a whole number");
    }
    return value;
}

float TuningRecordReader::ParseFloat(const char* field)
{
    const std::string_view text = node.attribute(field).value();
    float value = 0;
    // from_chars reads "inf" and "nan" as valid floats; isfinite turns them away.
    if (!ParseWhole(text, value) || !std::isfinite(value)) {
        Fail(field, "\"" + std::string(text) + "\" is not a number");
        return 0;
    }
    return value;
}
