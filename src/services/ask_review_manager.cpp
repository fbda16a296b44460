/*
 * Keeps one review panel alive across scenes and opens it on request while DataManager still
 * allows asking. The static check is the entry point, and the panel's three buttons lead to the B_
 * methods. Yes and never both clear the stored permission; later leaves it as it is.
 */
#include "services/ask_review_manager.h"

#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform_services.h"
#include "presentation/audio_manager.h"
#include "services/corvantile_game_static.h"

void AskReviewManager::Awake()
{
    // The first instance stays. A later copy, as when its scene is loaded again, destroys its own
    // object and never registers.
    if (s_instance) {
        GetEngine().Destroy(&Owner());
        return;
    }
    s_instance = this;
    GetEngine().DontDestroyOnLoad(&Owner());
}

void AskReviewManager::OnDestroy()
{
    // A discarded copy is destroyed too, and without this test it would clear the pointer to the
    // instance still in use.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void AskReviewManager::CheckForOpenAskForReview()
{
    if (!s_instance) {
        engine::Log::Info("AskreviewManager instance is null");
        return;
    }
    if (!DataManager::CanBeAskedForReview()) {
        return;
    }
    s_instance->OpenAskForReviewPanel();
}

void AskReviewManager::GoToReviewPage()
{
    // Cleared here as well as in B_YesToReview, so going to the page by any route ends the asking.
    DataManager::SetCanBeAskedForReview(false);
    engine::PlatformServices::Get().OpenUrl(CorvantileGameStatic::GetAppReviewPage());
}

void AskReviewManager::OpenAskForReviewPanel()
{
    open = true;
    // The sound and the open flag do not depend on the animator; without one only the fade is left
    // out.
    AudioManager::PlayEffect(onShowEffect);
    if (m_animator) {
        m_animator->Play("FadeIn");
    }
}

void AskReviewManager::CloseAskForReviewPanel()
{
    open = false;
    AudioManager::PlayEffect(onHideEffect);
    if (m_animator) {
        m_animator->Play("FadeOut");
    }
}

void AskReviewManager::B_YesToReview()
{
    DataManager::SetCanBeAskedForReview(false);
    CloseAskForReviewPanel();
    GoToReviewPage();
}

void AskReviewManager::B_AskLater()
{
    // The permission is untouched, so the next CheckForOpenAskForReview can open the panel again.
    CloseAskForReviewPanel();
}

void AskReviewManager::B_Never()
{
    DataManager::SetCanBeAskedForReview(false);
    CloseAskForReviewPanel();
}
