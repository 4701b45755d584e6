// The atomic writer on a bad day: a full disk, a crash that left temporary files, a shared
// folder, links, and errors in the system's words.

#include "../wspolne/limit_pliku.hpp"
#include "files/blad_pliku.hpp"
#include "files/plik.hpp"
#include "pomoc.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vireno::test {
namespace {

namespace fs = std::filesystem;

const std::string stare = "stara zawartość\r\n";
const std::string nowe(20000, 'n');

// The message of the failed write, empty when it succeeded.
std::string blad_zapisu(const fs::path& plik, std::string_view bajty) {
    try {
        zapisz_atomowo(plik, bajty);
    } catch (const BladPliku& b) {
        return b.what();
    }
    return {};
}

TEST(ZapisAtomowy, PelnyDyskZostawiaStaryPlikINicWiecej) {
    Folder f;
    zapisz_bajty(f / "p.vrn", stare);
    for (const rlim_t limit : {rlim_t{0}, rlim_t{4096}, static_cast<rlim_t>(nowe.size() - 1)}) {
        const int status = z_limitem_pliku(limit, [&] {
            const std::string b = blad_zapisu(f / "p.vrn", nowe);
            return b == "Nie można zapisać pliku " + (f / "p.vrn").string() +
                               " (plik jest zbyt duży)."
                       ? 1
                       : 0;
        });
        EXPECT_EQ(status, 1) << limit;
        EXPECT_EQ(bajty_pliku(f / "p.vrn"), stare) << limit;
        EXPECT_EQ(f.liczba_plikow(), 1u) << limit;
    }
    EXPECT_EQ(z_limitem_pliku(nowe.size(), [&] { return blad_zapisu(f / "p.vrn", nowe).empty(); }),
              1);
    EXPECT_EQ(bajty_pliku(f / "p.vrn"), nowe);
}

// The host tag the writer puts in a temporary file's name (8 hex digits of FNV-1a).
std::string znacznik_hosta(const char* nazwa = nullptr) {
    char host[256] = {};
    if (nazwa)
        std::snprintf(host, sizeof host, "%s", nazwa);
    else
        ::gethostname(host, sizeof host - 1);
    std::uint32_t h = 2166136261u;
    for (const char* c = host; *c; ++c) {
        h ^= static_cast<unsigned char>(*c);
        h *= 16777619u;
    }
    char t[9];
    std::snprintf(t, sizeof t, "%08x", static_cast<unsigned>(h));
    return t;
}

// A process id that has just ended.
long zakonczony_proces() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A temporary file is removed only when its writer is gone: a process of this host no longer
// running, or a file older than the system's start. Another running program's file stays; a
// file of another host is never judged.
TEST(ZapisAtomowy, PlikiTymczasoweUsuwaneTylkoGdyPiszacyZakonczyl) {
    Folder f;
    const std::string host = znacznik_hosta(), inny_host = znacznik_hosta("inny-komputer");
    ASSERT_NE(host, inny_host);
    const std::string zywy = std::to_string(::getppid()),
                      martwy = std::to_string(zakonczony_proces());
    const auto przed_rozruchem = fs::file_time_type::clock::from_sys(
        std::chrono::system_clock::time_point(std::chrono::hours(24)));
    const std::string z = "-0123456789abcdef.tmp";
    struct Plik {
        std::string nazwa;
        std::optional<fs::file_time_type> czas;
        bool zostaje;
    };
    const Plik pliki[] = {
        {"p.vrn." + host + "-" + martwy + z, std::nullopt, false},       // its writer crashed
        {"p.vrn." + host + "-" + zywy + z, std::nullopt, true},          // still being written
        {"p.vrn." + host + "-" + zywy + z + "x", przed_rozruchem, true}, // not a name of ours
        {"p.vrn." + host + "-" + std::to_string(::getpid()) + "-fedcba9876543210.tmp",
         przed_rozruchem, false},                                         // the id since reused
        {"p.vrn." + inny_host + "-" + martwy + z, przed_rozruchem, true}, // another host's
        {"q.vrn." + host + "-" + martwy + z, std::nullopt, true},         // another file's
        {"p.vrn.0123456789abcdef.tmp", przed_rozruchem, true},            // no writer named
        {"p.vrn." + host + "-" + martwy + "-0123456789abcdeg.tmp", std::nullopt, true},
        {"p.vrn." + host + "-" + martwy + z + ".bak", std::nullopt, true},
    };
    for (const Plik& p : pliki) {
        zapisz_bajty(f / p.nazwa, "x");
        if (p.czas) fs::last_write_time(f / p.nazwa, *p.czas);
    }
    zapisz_atomowo(f / "p.vrn", nowe);
    for (const Plik& p : pliki)
        EXPECT_EQ(fs::exists(f / p.nazwa), p.zostaje) << p.nazwa;
    // The writer's own temporary file is named after it and gone once the file is written.
    EXPECT_EQ(f.liczba_plikow(), std::size(pliki) - 2 + 1);
}

TEST(ZapisAtomowy, DowiazanieJednaRegulaDlaWszystkichPiszacych) {
    Folder f;
    fs::create_directory(f / "dane");
    // A dangling link is written through, to the file it names, as the PDF writer does.
    fs::create_symlink("dane/p.vrn", f / "link.vrn");
    zapisz_atomowo(f / "link.vrn", nowe);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(f / "link.vrn")));
    EXPECT_EQ(bajty_pliku(f / "dane" / "p.vrn"), nowe);
    // A chain of links, the last one dangling.
    fs::create_symlink(f / "link2.vrn", f / "link1.vrn");
    fs::create_symlink("dane/q.vrn", f / "link2.vrn");
    zapisz_atomowo(f / "link1.vrn", stare);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(f / "link1.vrn")));
    EXPECT_EQ(bajty_pliku(f / "dane" / "q.vrn"), stare);
}

TEST(ZapisAtomowy, PrawaIWlascicielZachowane) {
    Folder f;
    zapisz_bajty(f / "p.vrn", stare);
    fs::permissions(f / "p.vrn", fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::group_write);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((f / "p.vrn").c_str(), 4321, 4322), 0);
    }
    zapisz_atomowo(f / "p.vrn", nowe);
    struct stat s {};
    ASSERT_EQ(::stat((f / "p.vrn").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0660u);
    if (root) {
        EXPECT_EQ(s.st_uid, 4321u);
        EXPECT_EQ(s.st_gid, 4322u);
    }
}

// Runs `f` in a child process that may not create files in `folder` but may write `plik`
// there: as the user nobody when this is root (who may write anywhere), else with the folder's
// write permission taken away. The child's exit status; -1 when it died of a signal.
int w_folderze_tylko_do_odczytu(const fs::path& folder, const fs::path& plik,
                                const std::function<int()>& f) {
    constexpr uid_t nobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root && ::chown(plik.c_str(), nobody, nobody) != 0) return -2;
    if (!root) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const int status = z_limitem_pliku(RLIM_INFINITY, [&] {
        if (root && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) return 126;
        return f();
    });
    if (!root) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    return status;
}

TEST(ZapisAtomowy, FolderBezPrawaZapisuPlikZPrawem) {
    Folder f;
    fs::create_directory(f / "wspolny");
    const fs::path p = f / "wspolny" / "p.vrn";
    zapisz_bajty(p, stare);
    const std::string duzy(najwiekszy_plik + 1, 'd'); // more than a file the program reads
    struct Zapis {
        const std::string* bajty;
        rlim_t limit;
        const char* blad; // empty when the write succeeds
        const std::string* po;
    };
    const Zapis zapisy[] = {
        {&nowe, RLIM_INFINITY, "", &nowe},
        // Shorter than before: nothing of the old bytes is left at the end.
        {&stare, RLIM_INFINITY, "", &stare},
        {&duzy, RLIM_INFINITY, "", &duzy},
        {&nowe, RLIM_INFINITY, "", &nowe},
        // A file size limit met part way: the old bytes stay whole, not truncated.
        {&duzy, 4096, "plik jest zbyt duży", &nowe},
        {&duzy, nowe.size() + 1, "plik jest zbyt duży", &nowe},
    };
    for (const Zapis& z : zapisy) {
        const int status = w_folderze_tylko_do_odczytu(f / "wspolny", p, [&] {
            const rlimit r{z.limit, z.limit};
            ::setrlimit(RLIMIT_FSIZE, &r);
            const std::string b = blad_zapisu(p, *z.bajty);
            const std::string oczekiwany =
                *z.blad ? "Nie można zapisać pliku " + p.string() + " (" + z.blad + ")." : "";
            return b == oczekiwany ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << z.bajty->size() << " " << z.limit;
        EXPECT_TRUE(bajty_pliku(p) == *z.po) << z.bajty->size() << " " << z.limit;
        EXPECT_EQ(f.liczba_plikow(), 1u);
    }
    // A new file cannot be made there, and the message says why.
    const int status = w_folderze_tylko_do_odczytu(f / "wspolny", p, [&] {
        const std::string b = blad_zapisu(f / "wspolny" / "nowy.vrn", nowe);
        return b == "Nie można zapisać pliku " + (f / "wspolny" / "nowy.vrn").string() +
                           " (brak uprawnień)."
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(ZapisAtomowy, KomunikatPodajePowodSystemu) {
    Folder f;
    const std::string b = blad_zapisu(f / "brak" / "p.vrn", nowe);
    EXPECT_EQ(b, "Nie można zapisać pliku " + (f / "brak" / "p.vrn").string() +
                     " (folder nie istnieje).");
}

// The reasons users meet most in their own words; the rest as the system words them.
TEST(ZapisAtomowy, PowodBleduSlowamiUzytkownika) {
    const struct {
        int blad;
        std::string powod;
    } przypadki[] = {
        {EACCES, "brak uprawnień"},
        {EPERM, "brak uprawnień"},
        {ENOSPC, "brak miejsca na dysku"},
        {EDQUOT, "brak miejsca na dysku"},
        {EROFS, "dysk tylko do odczytu"},
        {ENOENT, "folder nie istnieje"},
        {ENOTDIR, "w ścieżce jest plik zamiast folderu"},
        {EISDIR, "to jest folder"},
        {EFBIG, "plik jest zbyt duży"},
        {EIO, std::error_code(EIO, std::generic_category()).message()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(powod_bledu(p.blad), p.powod) << p.blad;

    // A folder that is a regular file stops even root.
    Folder f;
    zapisz_bajty(f / "plik", stare);
    EXPECT_EQ(blad_zapisu(f / "plik" / "p.vrn", nowe), "Nie można zapisać pliku " +
                                                           (f / "plik" / "p.vrn").string() + " (" +
                                                           powod_bledu(ENOTDIR) + ").");
}

} // namespace
} // namespace vireno::test
