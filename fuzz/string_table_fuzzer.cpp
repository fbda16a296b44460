// Feeds arbitrary bytes to the string table reader as if they were the table's file, then asks
// what it produced for a few source texts the way a lookup does. Run it with tools/fuzz.sh.
#include "engine/log.h"
#include "localization/localization_manager.h"
#include "localization/string_table_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The texts of the table the manager tests use, and the empty text entries without English
// must never answer to.
const std::vector<std::string> kSources = {"Play", "", "Two\nlines", "Say \"hi\""};

// A reader fault, not an input fault: an entry holds only accepted codes, each once.
void CheckEntry(const LocalizationString& entry)
{
    for (const auto& [code, text] : entry.localized) {
        if (!LocalizationManager::IsAccepted(code) || entry.Find(code) != &text) {
            std::abort();
        }
    }
}

// Where the copies of the answers go, so the optimiser keeps them.
volatile std::size_t answered = 0;

// The first entry with the English text answers, in every language, with its own text or else
// the source text; copying the answer reads every byte of it under the address sanitizer.
void LookUp(const std::vector<LocalizationString>& entries, const std::string& source)
{
    const auto entry = std::find_if(entries.begin(), entries.end(), [&source](const auto& e) {
        const std::string* english = e.Find(LocalizationManager::KeyLanguage);
        return english && *english == source;
    });
    if (entry == entries.end()) {
        return;
    }
    for (const std::string& code : LocalizationManager::AvailableLanguages) {
        const std::string* text = entry->Find(code);
        answered = answered + std::string(text ? *text : source).size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Malformed input is the point here, so its error and warning lines stay in memory.
    const engine::LogCapture quiet;
    const auto entries = StringTableReader::Read(
        std::string_view(reinterpret_cast<const char*>(data), size), "input");
    if (!entries) {
        return 0;
    }
    std::for_each(entries->begin(), entries->end(), CheckEntry);
    for (const std::string& source : kSources) {
        LookUp(*entries, source);
    }
    return 0;
}
