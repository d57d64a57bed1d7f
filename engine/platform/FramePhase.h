#pragma once

namespace ww {

/// The points of a frame at which engine systems and scene services run, in frame order:
///  - Poll: before time advances; the event pump feeds Input.
///  - Input: after time advances; UI routes pointer and touch events to widgets, virtual axes update.
///  (onStart for new components)
///  - Physics: fixed 60 Hz steps from scaled time, trigger and contact callbacks.
///  (onUpdate, routines, delayed calls)
///  - Navigation, Animation.
///  (onLateUpdate, end-of-frame destroys, pending scene load)
///  - Draw: 3D, then UI and overlays, screenshot, swap.
///  - Audio: sources pushed to the device.
enum class FramePhase { Poll, Input, Physics, Navigation, Animation, Draw, Audio };

/// A process-wide part of the engine that takes part in the frame (the window, the renderer, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void runPhase(FramePhase phase) = 0;
};

}  // namespace ww
