// Covers every scene change: coloured strips slide in from one side until they cover the
// screen, the action (as a rule, loading the next scene) runs while the screen is covered, the
// pause elapses and the strips slide on out at the opposite side, fading. One manager survives
// scene loads, so the strips stay up while the scene under them is replaced.
//
// The strips are the children of the manager's first child, the curtain layer. Strip geometry
// is kept in the layer's own y-up space with the origin at the layer's pivot (so a strip above
// the centre has a positive y); strips are anchored at that pivot and their anchored position
// is the same point with y flipped, as the canvas runs y down.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/vec.h"
#include "presentation/audio_effect_so.h"
#include "presentation/type_of_courtains.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Image;
} // namespace engine

using ActionWhenClosedDelegate = std::function<void()>;

class CurtainsManager : public engine::Component {
public:
    // Authored fields.
    const AudioEffectSO* curtainCloseSound = nullptr;
    const AudioEffectSO* curtainOpenSound = nullptr;
    // The curtain layer; the same object as the manager's first child.
    engine::GameObject* loadingCanvas = nullptr;
    TypeOfCourtains typeOfCourtains = TypeOfCourtains::LEFT_RIGHT;
    float inTime = 0.35f;
    // Launch stagger between strips; scaled by inTime once at start-up.
    float courtineOffset = 0.25f;

    static inline CurtainsManager* s_curtainsManager = nullptr;
    static CurtainsManager* Instance() { return s_curtainsManager; }

    // Refused, and the action never run, until the curtains are idle again: a request while the
    // strips still move would share their counters with the running motion and leave the layer
    // up for good. True when the request was taken.
    bool ActivateCurtainsAndDo(ActionWhenClosedDelegate action, TypeOfCourtains newCurtainType,
                               float waitBeforeOpen);
    void OpenCurtains();
    // Whether the curtain layer is shown: from the start of a closing to the end of its opening.
    static bool AreCurtainsCurrentlyActive();

    // Whether a change of scene would be taken now: no manager, or curtains at rest. Callers
    // ask before doing what belongs to the change (a sound, an event), so a refused tap does
    // nothing at all.
    static bool AcceptsRequests();
    // The scene changes of the game go through here: behind the curtains when a manager is
    // up, directly otherwise (a scene run on its own, as in tests and the harness). False when
    // refused.
    static bool ChangeScene(ActionWhenClosedDelegate action, TypeOfCourtains type,
                            float waitBeforeOpen);
    // Whether the scene `name` can be loaded now: it exists (an unknown one is logged, and the
    // screen stays as it is and usable) and the curtains take requests.
    static bool CanLoadScene(engine::Engine& engine, const std::string& name);
    // Loads the scene behind the curtains; false when refused.
    static bool LoadScene(engine::Engine& engine, const std::string& name, TypeOfCourtains type,
                          float waitBeforeOpen);

    // Hooks for authored animation events.
    void animCurtainsAreClosed() { curtainsAreClosed = true; }
    void animCurtainsAreOpened();

    // Read-only views of the run-time state, positions in the layer's y-up space.
    bool OpeningCurtains() const { return openingCurtains; }
    bool CurtainsAreClosed() const { return curtainsAreClosed; }
    const std::vector<engine::Vector2>& CourtainsInitPos() const { return courtainsInitPos; }
    const std::vector<engine::Vector2>& CourtainsEndPos() const { return courtainsEndPos; }
    float CourtainWidth() const { return courtainWidth; }
    float CourtainHeight() const { return courtainHeight; }
    int NCourtainsShowed() const { return nCourtainsShowed; }
    engine::Vector2 StripPosition(int index) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CloseCourtains(ActionWhenClosedDelegate action, float waitBeforeOpen);
    engine::Routine CourtineMovementManager(int startCourtine, bool reverse);
    engine::Routine MoveCourtine(int index, engine::Vector2 from, engine::Vector2 to, bool reverse);
    void CloseCurtainsAnimation(TypeOfCourtains type);
    void OpenCurtainsAnimation();
    void UpdateCurtainsSize(TypeOfCourtains type);
    void UpdateCurtainsPos(TypeOfCourtains type);
    void PlaceFirstStrips(engine::Vector2 start, engine::Vector2 end, engine::Vector2 step);

    int StripCount() const;
    engine::GameObject& Strip(int index) const;
    engine::Image* StripImage(int index) const;
    void SetStripPosition(int index, engine::Vector2 position);
    void ShowStripIfCounted(int index);
    void SetLayerShown(bool shown);
    bool Idle() const;
    // The layer's rectangle in its y-up space: lower-left corner relative to the pivot, size.
    engine::Rect LayerRect() const;

    bool openingCurtains = false;
    bool curtainsAreClosed = false;
    std::vector<engine::Vector2> courtainsInitPos;
    std::vector<engine::Vector2> courtainsEndPos;
    float courtainWidth = 0;
    float courtainHeight = 0;
    int sharedCourtainsAnimationEnd = 0;
    int nCourtainsShowed = 0;
};
