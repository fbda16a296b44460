// The feedback an activity gives through its message panel: right (with the points and the
// combo), wrong (with a time penalty when there is one), and the hint to simplify further.
#pragma once

class ActivityMessages {
public:
    virtual void ShowMessageRightWithScore(int baseScore, int comboCount) = 0;
    // `time` > 0 shows the penalty as a negative number of seconds.
    virtual void ShowMessageWrong(float time) = 0;
    virtual void ShowMessageSimplificaMas() = 0;
    virtual void HideMessages() = 0;

protected:
    ~ActivityMessages() = default;
};
