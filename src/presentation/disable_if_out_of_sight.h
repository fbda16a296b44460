// Culling for the items of a long scrolling list: each frame the item's reference point (the
// pivot of its rectangle, not its extent) is compared with four markers, and when it crosses them
// the drawing of its images, its drawing layer and its labels is switched, in that order. Only
// drawing is switched: the objects stay active and keep taking part in layout and input.
//
// Canvas coordinates run downwards, so inside means right of the left marker, left of the right
// one, below the top one and above the bottom one, all strictly.
#pragma once

#include "engine/component.h"
#include "engine/draw_layer.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text_label.h"

#include <vector>

class DisableIfOutOfSight : public engine::Component {
public:
    // The item's rectangle; its own when left empty.
    engine::RectTransform* m_rectTransfom = nullptr;
    // Taken from DisableIfOutOfSightPositions::Instance when left empty.
    engine::RectTransform* topMostPos = nullptr;
    engine::RectTransform* bottomMostPos = nullptr;
    engine::RectTransform* leftMostPos = nullptr;
    engine::RectTransform* rightMostPos = nullptr;
    engine::DrawLayer* canvasToHide = nullptr;
    std::vector<engine::RectTransform*> parentsToSearch;
    std::vector<engine::Image*> imagesToHideShow;
    std::vector<engine::TextLabel*> textsToHideShow;
    bool isVisible = true;
    bool hasCheckAtLeastOnce = false;

    // Nothing happens without a DisableIfOutOfSightPositions in the scene.
    void CheckVisibility(bool forceChange);
    bool IsInsideView() const;
    void OnBecomeVisible(bool forceChange);
    void OnBecomeInvisible(bool forceChange);
    // The authoring step: the lists become every label and image below each of parentsToSearch,
    // inactive ones included.
    void E_FillElements();

protected:
    void OnEnable() override;
    void Start() override { isVisible = true; }
    void Update() override { CheckVisibility(false); }

private:
    bool FillReferences();
    void SetDrawn(bool drawn);
};
