// SIGTERM and SIGINT ask the game to stop: the handler only notes the signal, and the frame loop
// ends at the next frame, so that pending preference writes are done and audio is closed before
// the process exits with 128 + the signal's number. A lockstep script blocked reading standard
// input is woken as well: its input then reads as ended.
#pragma once

class StopSignal {
public:
    StopSignal() = delete;

    // Replaces the handlers of SIGTERM and SIGINT for the rest of the process.
    static void Install();
    // The signal that asked to stop, or 0.
    static int Received();
};
