/*
 * Finds the image's material on waking and passes the shine's parameters to it. Awake has to come
 * first: until then hasImage is false and SetLocalUV only logs its error. The material belongs to
 * the image, and this class keeps a plain pointer to it.
 */
#include "presentation/shine_material_user.h"

#include "engine/image.h"
#include "engine/log.h"

// The ids are looked up by name once and shared by all instances, so the per-frame writes need no
// strings.
const int ShineMaterialUser::kRect = engine::Material::PropertyToID("_Rect");
const int ShineMaterialUser::kShinePercentage = engine::Material::PropertyToID("_ShinePercentage");
const int ShineMaterialUser::kShineWidth = engine::Material::PropertyToID("_ShineWidth");
const int ShineMaterialUser::kSlope = engine::Material::PropertyToID("_Slope");
const int ShineMaterialUser::kShowShine = engine::Material::PropertyToID("_ShowShine");

void ShineMaterialUser::Awake()
{
    auto* image = GetComponent<engine::Image>();
    // Kept apart from the material, because a missing image is reported by SetLocalUV while an
    // image without a material is passed over silently.
    hasImage = image != nullptr;
    _myMaterial = image ? image->material.get() : nullptr;
    if (_myMaterial) {
        // The rectangle stays empty until SetLocalUV gives it the full 0 to 1 range.
        _myMaterial->SetVector(kRect, {0, 0, 0, 0});
    }
}

void ShineMaterialUser::SetLocalUV()
{
    if (!hasImage) {
        engine::Log::Error("ShineEffect: Cannot set UV cuz there isnt a sprite renderer or image",
                           Name());
        return;
    }
    // Every picture here is rasterised into a texture of its own, so its sprite is the whole of it.
    if (_myMaterial) {
        _myMaterial->SetVector(kRect, {0, 0, 1, 1});
    }
}

void ShineMaterialUser::SetParameter(int id, float value)
{
    // Without a material the write is dropped, so callers need no check of their own.
    if (_myMaterial) {
        _myMaterial->SetFloat(id, value);
    }
}
