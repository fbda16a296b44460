// A finger working a vertical list in the middle of the canvas, for the benchmarks that scroll:
// standing off (Still), keeping one press sweeping 1000 canvas units up and back down every two
// seconds (Dragging), or throwing the list every two seconds, up and down by turns, and letting
// it fly in between (Flicking).
#pragma once

enum class Hand { Still, Dragging, Flicking };

// The finger goes through one sweep or one throw in this many frames of 1/60 s.
inline constexpr int kSweepFrames = 120;

// Queues the finger's pointer events of frame number `frame`, counted from 0.
void QueueHand(Hand hand, int frame);
