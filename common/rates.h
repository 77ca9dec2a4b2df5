// After-tax rates, formed the same way by every program that shows or uses one.
#pragma once
#include <cstdint>

// rate x (100 % - taxRate), both in percent x 100, formed exactly in integers and
// rounded half away from zero, so that a tie rounds up everywhere (8.5 % at 33 % tax
// is 5.70 %, not the 5.69 % a binary product gives). In percent x 100, or x 10000.
int32_t AfterTaxRate(int32_t rate, int32_t taxRate);
int32_t AfterTaxRateTimes10000(int32_t rate, int32_t taxRate);
