// font_files.h: damaged copies of a real TrueType font for the font tests.
#pragma once
#include <string>

// The font with its em square (unitsPerEm) divided, so that the same
// outlines come out that many times larger.
std::string font_with_em_divided(const std::string& font, int divisor);
// The font with unusable horizontal metrics: no advance widths at all
// (hhea.numberOfHMetrics 0), or every advance width 0.
std::string font_without_horizontal_metrics(const std::string& font);
std::string font_with_zero_advances(const std::string& font);
