// Test support: components that write each pointer event they receive into a shared log as
// "<object> <event> <pointer id>" and keep what the last one carried.
#pragma once

#include "engine/component.h"
#include "engine/pointer_handlers.h"

#include <functional>
#include <string>
#include <vector>

using EventLog = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    explicit Recorder(EventLog& log) : log(log) {}
    engine::PointerEventData last;

protected:
    void Note(const char* what, const engine::PointerEventData& data)
    {
        log.push_back(Name() + " " + what + " " + std::to_string(data.pointerId));
        last = data;
    }

private:
    EventLog& log;
};

// Takes presses and clicks the way a button does.
class PressRecorder : public Recorder,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler,
                      public engine::BeginDragHandler {
public:
    using Recorder::Recorder;
    void OnPointerDown(const engine::PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(const engine::PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(const engine::PointerEventData& data) override { Note("click", data); }
    void OnBeginDrag(const engine::PointerEventData& data) override { Note("begin-drag", data); }
};

// Takes the drags that `wants` accepts, and adds up the local moves of their steps.
class DragRecorder : public Recorder,
                     public engine::DragHandler,
                     public engine::BeginDragHandler,
                     public engine::EndDragHandler {
public:
    using Recorder::Recorder;
    std::function<bool(const engine::PointerEventData&)> wants = [](const auto&) { return true; };
    engine::Vector2 dragged;

    void OnPressWithin(const engine::PointerEventData& data) override
    {
        Note("press-within", data);
    }
    bool WantsDrag(const engine::PointerEventData& data) override { return wants(data); }
    void OnBeginDrag(const engine::PointerEventData& data) override { Note("begin-drag", data); }
    void OnDrag(const engine::PointerEventData& data) override
    {
        Note("drag", data);
        dragged = dragged + data.localDelta;
    }
    void OnEndDrag(const engine::PointerEventData& data) override { Note("end-drag", data); }
};
