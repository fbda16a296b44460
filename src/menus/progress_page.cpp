/*
 * Opens and closes the progress page, fills its scroll list with cards and exports the run history
 * as CSV. Opening reads the history afresh through RunHistory::Instance and rebuilds the cards
 * before the fade starts. The open flag makes repeated open or close calls do nothing. Export
 * works apart from the cards and reports through two result objects, which opening hides again.
 */
#include "menus/progress_page.h"

#include "data/kind_progress.h"
#include "data/run_history.h"
#include "data/run_history_csv.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "menus/progress_card.h"
#include "presentation/audio_manager.h"
#include "presentation/ui_builder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kCardGap = 30;
constexpr const char* kRows = "rows";

std::int64_t WallClock()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<RunRecord> AllRuns()
{
    // Without a history the list is empty, so the page shows its empty text instead of cards.
    RunHistory* history = RunHistory::Instance();
    return history ? history->All() : std::vector<RunRecord>{};
}

} // namespace

void ProgressPage::B_OpenProgress()
{
    if (open) {
        return;
    }
    open = true;
    Rebuild();
    // Clears the result of an export made during an earlier visit.
    engine::SetActiveIfPresent(exportSavedGO, false);
    engine::SetActiveIfPresent(exportFailedGO, false);
    if (m_animator) {
        m_animator->Play("FadeIn");
    }
}

void ProgressPage::B_CloseProgress()
{
    if (!open) {
        return;
    }
    open = false;
    AudioManager::PlayButtonBackEffect();
    if (m_animator) {
        m_animator->Play("FadeOut");
    }
}

void ProgressPage::Rebuild()
{
    engine::GameObject* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) {
        return;
    }
    // The old cards go at the end of the frame; renamed and hidden now, they are neither found
    // nor drawn in between.
    if (engine::GameObject* old = content->Find(kRows)) {
        old->SetName("rowsLeaving");
        old->SetActive(false);
        GetEngine().Destroy(old);
    }
    // The limit passed here matches the chart's slots, so the bars of a card stay inside its plot.
    const std::vector<KindProgress> summary =
        KindProgress::Summarize(AllRuns(), ProgressCard::kBars);
    // One gap above the first card and one below each: two cards need 30 + 2 * 700 = 1430 units.
    const float height =
        kCardGap + static_cast<float>(summary.size()) * (ProgressCard::kHeight + kCardGap);
    engine::GameObject* rows = UiBuilder::Box(content, kRows, {0, 0, 1080, height});
    for (std::size_t i = 0; i < summary.size(); ++i) {
        const KindProgress& progress = summary[i];
        // The kind's number is used as the index, so the activities must be listed in the order of
        // ActivityKind.
        const ActivitySO& activity = (*activities)[static_cast<std::size_t>(progress.kind)];
        ProgressCard::Build(rows,
                            kCardGap + static_cast<float>(i) * (ProgressCard::kHeight + kCardGap),
                            progress, activity.nameInMenu.c_str());
    }
    // The new height is set before the scroll position, since a normalized position is relative to
    // the content's size.
    content->Transform().sizeDelta.y = height;
    scroll->SetVerticalNormalizedPosition(1);
    engine::SetActiveIfPresent(emptyTextGO, summary.empty());
}

void ProgressPage::B_Export()
{
    AudioManager::PlayButtonForwardEffect();
    RunHistory* history = RunHistory::Instance();
    if (!history || !history->IsOpen()) {
        engine::Log::Warning("Progress: there is no history to export");
        ShowExportResult(false);
        return;
    }
    // Shown in full, so a grown-up can find the file from any program.
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::path(history->Path())).parent_path();
    std::string error;
    // A clock set in `now` replaces the wall clock, which lets the export's time be fixed from
    // outside.
    const std::optional<std::string> written =
        RunHistoryCsv::Export(history->All(), folder, now ? now() : WallClock(), error);
    if (!written) {
        engine::Log::Warning("Progress: cannot export the history: " + error);
        ShowExportResult(false);
        return;
    }
    engine::Log::Info("Progress: history exported to " + *written);
    if (exportPathText) {
        exportPathText->SetText(*written);
    }
    ShowExportResult(true);
}

void ProgressPage::ShowExportResult(bool saved)
{
    // Exactly one of the two is switched on, so a new result replaces the previous one.
    engine::SetActiveIfPresent(exportSavedGO, saved);
    engine::SetActiveIfPresent(exportFailedGO, !saved);
}
