#pragma once
#include <string>

// Today as mm-dd-yyyy; TALVO_DATE (mm-dd-yyyy) overrides the system date.
std::string TodayDate();
