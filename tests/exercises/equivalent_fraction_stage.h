// The activity stage for the equivalent-fractions activity: the shared stage plus the shown
// fraction the activity draws into, which the shared stage does not build.
#pragma once

#include "activity_stage.h"

#include "engine/text_label.h"
#include "exercises/activity_fracciones_equivalentes.h"
#include "exercises/activity_kind.h"
#include "exercises/fraccion_modelo.h"

class EquivalentFractionStage : public ActivityStage<ActivityFraccionesEquivalentes> {
public:
    EquivalentFractionStage() : ActivityStage(ActivityKind::FRACCIONES_EQUIVALENTES)
    {
        engine::GameObject* object = activity->Owner().AddChild("fraction");
        shown = object->AddComponent<FraccionModelo>();
        shown->numerador = object->AddChild("numerador")->AddComponent<engine::TextLabel>();
        shown->denominador = object->AddChild("denominador")->AddComponent<engine::TextLabel>();
        activity->fraction = shown;
    }

    FraccionModelo* shown = nullptr;
};
