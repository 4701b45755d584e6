#pragma once
// The mouse wheel scrolls; it never edits. A drop-down, spin box or slider changes on the wheel
// only while it holds the keyboard focus (clicked or tabbed into); over any other the wheel
// scrolls the page or list under it. Without this, scrolling a page that is taller than the
// window would change every list the pointer passes, unseen.

class QApplication;

namespace vireno {

// Installs the rule for every window of the application; calling it again changes nothing.
void chron_pola_przed_kolkiem(QApplication& app);

} // namespace vireno
