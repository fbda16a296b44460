// The store links: the game's own page, where a review is written, and the publisher's list of
// games.
#pragma once

#include <string>

class CorvantileGameStatic {
public:
    static inline const std::string androidPageURL = "market://details?id=";
    static inline const std::string androidFreeAppID = "com.corvantile.fractionsprint";
    static inline const std::string androidMoreGamesURL = "market://search?q=pub:Corvantile";

    static std::string GetAppReviewPage() { return androidPageURL + androidFreeAppID; }
    static std::string GetAppMoreGamesPage() { return androidMoreGamesURL; }
};
