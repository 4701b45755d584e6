#pragma once
// Running the built command-line program from the tests.

#include "../wspolne/pliki_testowe.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/wait.h>

namespace vireno::test {

struct Wynik {
    int status = -1;
    std::string wyjscie;
};

// Runs a shell command and collects its standard output.
inline Wynik wykonaj(const std::string& polecenie) {
    Wynik w;
    FILE* potok = popen(polecenie.c_str(), "r");
    if (!potok) return w;
    std::array<char, 4096> bufor{};
    std::size_t n = 0;
    while ((n = fread(bufor.data(), 1, bufor.size(), potok)) > 0)
        w.wyjscie.append(bufor.data(), n);
    const int s = pclose(potok);
    w.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return w;
}

// Runs the calculator; `bledy` chooses whether standard error is kept (after the output).
inline Wynik uruchom(const std::string& argumenty, bool bledy = false) {
    return wykonaj(std::string(VIRENO_CALC) + " " + argumenty + (bledy ? " 2>&1" : " 2>/dev/null"));
}

inline std::string przyklad(const char* nazwa) {
    return std::string(VIRENO_EXAMPLES) + "/" + nazwa;
}

// A scratch folder whose paths join command lines as text.
class FolderPolecen : public Folder {
  public:
    std::string operator/(std::string_view nazwa) const {
        return Folder::operator/(nazwa).string();
    }
};

} // namespace vireno::test
