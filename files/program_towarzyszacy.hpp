#pragma once
// Where the companion program Dubrel is: the path set in setup.ini (key COMPANION), or the
// executable on the search path. Looked up anew at each use; nothing is cached.

#include <filesystem>
#include <optional>
#include <string_view>

namespace vireno {

// The companion's executable, always as an absolute path, so the program started is the one
// found here. A non-empty `ustawiona` (the COMPANION setting; a relative one is taken from the
// current folder) is the only
// place looked at: a path the user set that does not lead to an executable is not replaced
// by another program of the same name. Otherwise the absolute folders of `sciezka_szukania`
// (the PATH variable) are searched in order; empty and relative entries are skipped so the
// current folder never supplies the program.
std::optional<std::filesystem::path> znajdz_program_towarzyszacy(std::string_view ustawiona,
                                                                 std::string_view sciezka_szukania);

} // namespace vireno
