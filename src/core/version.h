#pragma once
// The program's version and title, as the splash and the About box show them.

namespace zorv {

inline constexpr int kVersionMajor = 6;
inline constexpr int kVersionMinor = 2;
inline constexpr int kVersionRevision = 0;
inline constexpr const char* kAppTitle = "Zorv620";

}  // namespace zorv
