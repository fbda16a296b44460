/*
 * Checks the gate before the prompt, because the gate is drawn above it, and closes at most one
 * panel per call.
 */
#include "services/overlay_panels.h"

#include "services/ask_review_manager.h"
#include "services/grown_up_gate.h"

bool OverlayPanels::CloseTopmost()
{
    if (GrownUpGate* gate = GrownUpGate::Instance(); gate && gate->IsOpen()) {
        gate->B_Close();
        return true;
    }
    if (AskReviewManager* prompt = AskReviewManager::Instance(); prompt && prompt->IsOpen()) {
        prompt->B_AskLater();
        return true;
    }
    return false;
}
