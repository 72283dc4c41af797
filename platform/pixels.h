// The one rule between twips and pixels: twip t lies in pixel
// floor(t / twips-per-pixel), so pixel p covers twips [p * tpp, (p + 1) * tpp).
// A rectangle covers the pixels from its left edge's pixel up to, not
// including, its right edge's.
#pragma once

namespace platform {

// Positions far outside any image are pinned well beyond its edge, so that
// they stay outside it without leaving the int range.
int PixelFromTwips(double twips, double twips_per_pixel);

}  // namespace platform
