#pragma once

namespace ww {
struct Template;
}

/// A hunting stand: four posts, a platform 3 m up with a rail, and a ladder on its front (+Z) side that
/// reaches just above the platform, its `Ladder` trigger round it. Every part is "wood". The posts reach a
/// metre below the stand's origin, so on a slope it stands on the lowest corner's ground and no post floats.
const ww::Template& huntingStandTemplate();
