// A cache key of a file path and two sizes (a font's size and outline, a picture's pixel size),
// ordered so that a lookup by a view of the path allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

namespace engine {

struct PathSizeKey {
    std::string path;
    int first = 0;
    int second = 0;
};

// Compares keys and views of keys alike; both sides become tuples of one type, which every
// standard library orders the same way.
struct PathSizeLess {
    using is_transparent = void;
    using View = std::tuple<std::string_view, int, int>;

    static View Of(const PathSizeKey& key) { return {key.path, key.first, key.second}; }
    static View Of(const View& view) { return view; }

    template <class A, class B> bool operator()(const A& a, const B& b) const
    {
        return Of(a) < Of(b);
    }
};

} // namespace engine
