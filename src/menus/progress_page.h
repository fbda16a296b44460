// The grown-ups' progress page of the main menu, reached through the grown-ups' gate: one card
// per kind and variant played, in a list that scrolls, each with its chart of the last runs, and
// an export of the whole history as a CSV file into the data folder, whose path it then shows.
// The page is laid out again from the history each time it opens.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/scroll_rect_ex.h"
#include "engine/text_label.h"
#include "exercises/activity_so.h"

#include <array>
#include <cstdint>
#include <functional>

class ProgressPage : public engine::Component {
public:
    engine::Animator* m_animator = nullptr;
    engine::ScrollRectEx* scroll = nullptr;
    // Shown when no run has been finished yet.
    engine::GameObject* emptyTextGO = nullptr;
    // After an export: the caption that it worked (with the path under it) or that it failed.
    engine::GameObject* exportSavedGO = nullptr;
    engine::GameObject* exportFailedGO = nullptr;
    engine::TextLabel* exportPathText = nullptr;
    const std::array<ActivitySO, kActivityKindCount>* activities = nullptr;
    // The moment an export is stamped with; the wall clock unless a test sets it.
    std::function<std::int64_t()> now;

    bool IsOpen() const { return open; }
    void B_OpenProgress();
    void B_CloseProgress();
    void B_Export();

private:
    void Rebuild();
    void ShowExportResult(bool saved);

    bool open = false;
};
