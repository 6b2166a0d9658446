#pragma once

// Whole numbers from floating-point values are rounded to the nearest whole
// number, halves to even, and kept within the range of int.
int RoundHalfEven(double value);
