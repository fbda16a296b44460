#include "services/ask_review_manager.h"

#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "presentation/audio_manager.h"

void AskReviewManager::Awake()
{
    if (s_instance) {
        GetEngine().Destroy(&Owner());
        return;
    }
    s_instance = this;
    GetEngine().DontDestroyOnLoad(&Owner());
}

void AskReviewManager::OnDestroy()
{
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

void AskReviewManager::OpenAskForReviewPanel()
{
    AudioManager::PlayEffect(onShowEffect);
    if (m_animator) {
        m_animator->Play("FadeIn");
    }
}
