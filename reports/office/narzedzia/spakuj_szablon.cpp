// Build tool: zips a template's folder of XML parts into an Office Open XML package.
// Usage: vireno-spakuj-szablon TARGET FOLDER

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"
#include "reports/office/pakiet.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::cerr << "użycie: vireno-spakuj-szablon PLIK KATALOG\n";
        return 2;
    }
    try {
        const fs::path katalog = argv[2];
        std::vector<vireno::CzescPakietu> czesci;
        for (const auto& w : fs::recursive_directory_iterator(katalog))
            if (w.is_regular_file())
                czesci.push_back({fs::relative(w.path(), katalog).generic_string(),
                                  vireno::wczytaj_bajty(w.path())});
        // The content types first, as office programs write them; the rest in a fixed order
        // so that the package does not depend on the directory listing.
        std::sort(czesci.begin(), czesci.end(), [](const auto& a, const auto& b) {
            const bool ta = a.nazwa == "[Content_Types].xml";
            const bool tb = b.nazwa == "[Content_Types].xml";
            return ta != tb ? ta : a.nazwa < b.nazwa;
        });
        vireno::zapisz_pakiet(argv[1], czesci);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
