#include "exercises/bar_divisions_manager.h"

#include <cstddef>
#include <memory>

void BarDivisionsManager::SetFraction(int num, int den)
{
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* division = children[i];
        const int position = static_cast<int>(i);
        const bool shown = position < den;
        division->SetActive(shown);
        // A hidden division's fill keeps its state: it is out of sight with its parent.
        if (shown && !division->Children().empty()) {
            division->Children().front()->SetActive(position < num);
        }
    }
}
