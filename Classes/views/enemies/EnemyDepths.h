#pragma once

// The z orders of enemies on the tiles node.
inline constexpr int k_walkerZ = 1;
inline constexpr int k_flyerZ = 4;  // in front of the scenery that they pass through
