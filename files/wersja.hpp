#pragma once
// The program's name and version as shown in the window title and stored in project files.

namespace vireno {

constexpr double wersjaQVR = 1.0;
constexpr const char* nazwaprogramu = "Vireno";

} // namespace vireno
