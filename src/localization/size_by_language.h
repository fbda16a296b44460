// A font size a plain label takes in one language, for the languages whose texts run longer or
// whose script needs more room.
#pragma once

#include <string>

struct SizeByLanguage {
    std::string Language;
    // Below 0.01 means automatic: half as large again in Chinese, the authored size elsewhere.
    float Size = 0;
};
