#pragma once

namespace ww {
class Image;
class Text;
}  // namespace ww

/// The timed progress bars of the boot and loading screens fill at this part of the bar per second of
/// game time; they show time passing, not real load progress.
constexpr float kTimedBarRate = 0.1f;

/// Advances `bar` by `deltaTime` x 0.1 (kept within 0-1) and sets `label` to the fill in whole percent,
/// "37%". Either may be null.
void advanceTimedBar(ww::Image* bar, ww::Text* label, float deltaTime);
