#pragma once
// A picture a report embeds. The reports hold no drawing code: whoever can draw (the desktop
// program, vireno-calc-grafika) renders the picture and hands its PNG bytes over.

#include <string>

namespace vireno {

struct Rysunek {
    std::string png;         // the PNG file's bytes
    double szerokosc_cm = 0; // the size it is printed at
    double wysokosc_cm = 0;
    std::string opis; // what it shows, for readers that cannot see it
};

} // namespace vireno
