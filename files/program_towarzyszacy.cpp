/*
 * Locates the companion executable, either at the one path set by the user or in the first
 * absolute search-path folder that holds it. `wykonywalny` decides what counts: a regular file,
 * and outside Windows one that has an execute bit set. On Windows each folder is tried with the
 * ".exe" name first, then the bare name.
 */
#include "files/program_towarzyszacy.hpp"

#include <array>
#include <string>
#include <system_error>

namespace vireno {

namespace {

#ifdef _WIN32
constexpr char separator_sciezki = ';';
constexpr std::array<std::string_view, 2> nazwy_programu{"Dubrel.exe", "Dubrel"};
#else
constexpr char separator_sciezki = ':';
constexpr std::array<std::string_view, 1> nazwy_programu{"Dubrel"};
#endif

// `status` follows symlinks. Any of the owner, group or others execute bits suffices; whether this
// user may run the file is not checked.
bool wykonywalny(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status s = fs::status(p, ec);
    if (ec || !fs::is_regular_file(s)) return false;
#ifdef _WIN32
    return true;
#else
    constexpr fs::perms wykonanie =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (s.permissions() & wykonanie) != fs::perms::none;
#endif
}

} // namespace

std::optional<std::filesystem::path>
znajdz_program_towarzyszacy(std::string_view ustawiona, std::string_view sciezka_szukania) {
    if (!ustawiona.empty()) {
        // Made absolute here, once: a bare name handed to the start would be looked up on
        // the search path and could start another program than the one checked.
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::absolute(ustawiona, ec);
        // `lexically_normal` removes "." and ".." parts from the absolute path.
        if (!ec && wykonywalny(p)) return p.lexically_normal();
        return std::nullopt;
    }
    std::size_t poczatek = 0;
    // The loop runs while the start is at most the size, so the entry after the last separator is
    // searched. "/usr/bin::bin" searches only "/usr/bin", because "" and "bin" are not absolute.
    while (poczatek <= sciezka_szukania.size()) {
        std::size_t koniec = sciezka_szukania.find(separator_sciezki, poczatek);
        if (koniec == std::string_view::npos) koniec = sciezka_szukania.size();
        const std::filesystem::path folder(sciezka_szukania.substr(poczatek, koniec - poczatek));
        if (folder.is_absolute())
            for (std::string_view nazwa : nazwy_programu)
                if (auto p = folder / nazwa; wykonywalny(p)) return p;
        poczatek = koniec + 1;
    }
    return std::nullopt;
}

} // namespace vireno
