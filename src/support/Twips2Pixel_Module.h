#pragma once

// Screen pixels to twips (1/1440 inch) through the screen's twips per pixel,
// rounded to the nearest whole number with halves to even.
namespace Twips2Pixel_Module {

int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

} // namespace Twips2Pixel_Module
