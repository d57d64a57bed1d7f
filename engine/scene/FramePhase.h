#pragma once

namespace ww {

/// The points of a frame at which engine systems and scene services run, in frame order. Updates,
/// routines and delayed calls run between Physics and Navigation; destroys and scene loads between
/// Animation and Draw.
enum class FramePhase { Poll, Physics, Navigation, Animation, Draw, Audio };

/// A process-wide part of the engine that takes part in the frame (the window, the renderer, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void runPhase(FramePhase phase) = 0;
};

}  // namespace ww
