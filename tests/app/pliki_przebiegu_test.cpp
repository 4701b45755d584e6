// Every file a run names is the file it says it read or wrote: a wrong or missing input stops
// the run before anything is computed, no output destroys an input or another output, a write
// that fails leaves every file as it was, every failure names the file in Polish, and with
// --date the same inputs give the same bytes.

#include "pomoc.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace vireno::test;
namespace fs = std::filesystem;

// Serves as both the user and the group the child switches to. It also owns the home folder and
// any file a case hands to that user.
constexpr uid_t nobody = 65534;
// Old contents put in place before a run. A file the run writes must end up longer than this (see
// sprawdz).
const std::string stare = "stara zawartość\r\n";

// Status stays -1 when the pipe cannot be made, because that path returns a default Przebieg.
struct Przebieg {
    int status = -1; // -1: killed by a signal
    std::string bledy;
};

// Runs the calculator with the arguments (joined by the shell), standard output dropped and
// standard error kept; under a file size limit when given, as the user nobody when asked (the
// folders of the cases are then root's, so that nobody may not create files in them). The
// signals keep their default actions: a file size limit kills a program that does not guard
// against it.
Przebieg uruchom_calc(const std::string& argumenty, std::optional<rlim_t> limit, bool jako_nobody,
                      const fs::path& dom) {
    // The child's standard error goes into the pipe, and the parent reads it to the end, so
    // everything the program prints there is kept.
    int potok[2];
    if (::pipe(potok) != 0) return {};
    // Buffered output of the test process is flushed first; otherwise the child would carry a copy
    // of it and could print it again.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(potok[0]);
        ::dup2(potok[1], 2);
        const int nic = ::open("/dev/null", O_WRONLY);
        ::dup2(nic, 1);
        // A signal the test process ignores would stay ignored across exec. Once reset, a write
        // past the limit kills the child, which shows as status -1.
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit) {
            // Soft and hard limits are equal, so the program cannot raise its own limit.
            const rlimit r{*limit, *limit};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        // Home, cache and runtime folders point at dom, which sprawdz gives to nobody. Whatever
        // the program or its libraries put there lands in dom and not in root's folders.
        if (jako_nobody) {
            ::setenv("HOME", dom.c_str(), 1);
            ::setenv("XDG_CACHE_HOME", dom.c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", dom.c_str(), 1);
            // The group is dropped first, because once setuid gives up root, setgid is no longer
            // allowed. Status 126 marks a failed switch.
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(126);
        }
        // The shell splits and unquotes the arguments, so cases can quote paths and pass empty ''
        // names. Status 127 marks an exec that failed.
        const std::string polecenie = std::string(VIRENO_CALC) + " " + argumenty;
        ::execl("/bin/sh", "sh", "-c", polecenie.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(potok[1]);
    Przebieg p;
    char bufor[4096];
    ssize_t n = 0;
    while ((n = ::read(potok[0], bufor, sizeof bufor)) > 0)
        p.bledy.append(bufor, static_cast<std::size_t>(n));
    ::close(potok[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A death by signal, such as SIGXFSZ, gives -1, which no case expects, so a program that is
    // killed fails its case.
    p.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return p;
}

// Single quotes keep blanks and other shell characters in a path as they are.
std::string q(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Every file in the folder with its bytes (folders as "<folder>").
std::map<std::string, std::string> zawartosc(const fs::path& folder) {
    // Keys are paths relative to the folder, such as "d" or "link.vrn". A symbolic link is
    // recorded by its target and not followed, so a link to the project reads "-> same.vrn" rather
    // than the project's bytes.
    std::map<std::string, std::string> pliki;
    for (const auto& w : fs::recursive_directory_iterator(folder)) {
        const std::string nazwa = w.path().lexically_relative(folder).string();
        if (w.is_symlink())
            pliki[nazwa] = "-> " + fs::read_symlink(w.path()).string();
        else if (w.is_directory())
            pliki[nazwa] = "<folder>";
        else
            pliki[nazwa] = bajty_pliku(w.path());
    }
    return pliki;
}

// The size of a file the calculator writes for the option.
std::uintmax_t rozmiar_wyniku(const char* opcja) {
    // Runs in a folder of its own with the date fixed. Cases set their file size limit one byte
    // below this size, so the write fails only at its last byte.
    const FolderPolecen f;
    uruchom(q(przyklad("pal_pojedynczy.vrn")) + " --date 2024-05-01 " + opcja + " " + q(f / "x"));
    return fs::file_size(f / "x");
}

// One case: the files before, the command line (@ stands for the case's folder), and what
// must come out: the status, standard error exactly, every file of the folder afterwards.
struct Przypadek {
    const char* opis;
    // Files created before the run, by name; the value "<folder>" makes a folder instead.
    std::map<std::string, std::string> przed;
    std::string argumenty;
    int status;
    std::string bledy; // with @ for the folder; a regex when it starts with "~"
    // Every file expected afterwards; "<nowy>" accepts any file longer than stare.
    std::map<std::string, std::string> po;
    // When set, the child's file size limit in bytes.
    std::optional<rlim_t> limit = std::nullopt;
    // Such a case runs only when the test runs as root; otherwise it is reported as skipped.
    bool jako_nobody = false;
    // Set up beyond the files: links, permissions.
    std::function<void(const fs::path&)> przygotuj = nullptr;
};

// Replaces every @; for example, "@/a.txt" with folder /tmp/x becomes "/tmp/x/a.txt". The search
// starts again from the front after each replacement.
std::string podstaw(std::string t, const fs::path& folder) {
    for (std::size_t i; (i = t.find('@')) != std::string::npos;)
        t.replace(i, 1, folder.string());
    return t;
}

// Builds the folders, then the files of przed, then runs przygotuj, since a setup step may link to
// or change those files. Then it runs the calculator and checks the status, the standard error and
// every file left behind.
void sprawdz(const Przypadek& p) {
    SCOPED_TRACE(p.opis);
    // Switching to nobody needs root, so without root the case is skipped with a note on standard
    // output.
    if (p.jako_nobody && ::geteuid() != 0) {
        std::cout << "[ pominięty ] " << p.opis << ": tylko jako root\n";
        return;
    }
    // dom and f are kept separate: dom becomes nobody's while f stays root's, so nobody cannot
    // create files in f.
    const Folder dom;
    const Folder f;
    if (p.jako_nobody) {
        ASSERT_EQ(::chown(dom.sciezka().c_str(), nobody, nobody), 0);
    }
    for (const auto& [nazwa, bajty] : p.przed) {
        if (bajty == "<folder>")
            fs::create_directories(f / nazwa);
        else
            zapisz_bajty(f / nazwa, bajty);
    }
    if (p.przygotuj) p.przygotuj(f.sciezka());
    const Przebieg w =
        uruchom_calc(podstaw(p.argumenty, f.sciezka()), p.limit, p.jako_nobody, dom.sciezka());
    EXPECT_EQ(w.status, p.status);
    const std::string oczekiwane = podstaw(p.bledy, f.sciezka());
    if (oczekiwane.starts_with("~"))
        EXPECT_TRUE(std::regex_match(w.bledy, std::regex(oczekiwane.substr(1)))) << w.bledy;
    else
        EXPECT_EQ(w.bledy, oczekiwane);
    // Gives the owner full rights on the folder again before listing it, in case a setup step took
    // them away.
    fs::permissions(f.sciezka(), fs::perms::owner_all, fs::perm_options::add);
    auto po = zawartosc(f.sciezka());
    // A file the run writes is compared by its presence and size class, not its bytes.
    for (const auto& [nazwa, bajty] : p.po) {
        // A new file must exist and be longer than stare; it is then replaced by the marker. The
        // full comparison below thus ignores its bytes, yet still fails on any other file left
        // behind, such as a temporary one.
        if (bajty == "<nowy>") {
            EXPECT_TRUE(po.contains(nazwa) && po[nazwa].size() > stare.size()) << nazwa;
            po[nazwa] = "<nowy>";
        }
    }
    EXPECT_EQ(po, p.po);
}

// The example project's path, quoted for the shell, shared by the cases.
const std::string projekt = q(przyklad("pal_pojedynczy.vrn"));

TEST(PlikiPrzebiegu, WejscieBrakujacePusteLubNieczytelneZatrzymujePrzedObliczeniem) {
    // In every case the run stops with status 1 and one line naming the file or option, and no
    // report the command names, such as r.txt, is created. The last case removes every permission
    // from setup.ini and runs as nobody, since root could still read it.
    const Przypadek przypadki[] = {
        {"a typo in --settings",
         {{"setup_office.ini", "[USTAWIENIA]\r\nFAC_Q_T=0.70\r\n"}},
         projekt + " --settings @/setup_ofice.ini --txt @/r.txt",
         1,
         "Plik @/setup_ofice.ini (--settings): nie istnieje.\n",
         {{"setup_office.ini", "[USTAWIENIA]\r\nFAC_Q_T=0.70\r\n"}}},
        {"an empty --coefficients",
         {},
         projekt + " --coefficients '' --txt @/r.txt",
         1,
         "Opcja --coefficients: nie podano nazwy pliku.\n",
         {}},
        {"an empty --templates",
         {},
         projekt + " --templates '' --xlsx @/r.xlsx",
         1,
         "Opcja --templates: nie podano nazwy folderu.\n",
         {}},
        {"--templates names a folder without templates",
         {{"szablony", "<folder>"}},
         projekt + " --templates @/szablony --docx @/r.docx",
         1,
         "Plik @/szablony/doc_p.docx (--templates): nie istnieje.\n",
         {{"szablony", "<folder>"}}},
        {"--templates names a file",
         {{"szablony", stare}},
         projekt + " --templates @/szablony --docx @/r.docx",
         1,
         "Ścieżka @/szablony (--templates) nie jest folderem.\n",
         {{"szablony", stare}}},
        {"an empty settings file",
         {{"setup.ini", ""}},
         projekt + " --settings @/setup.ini --txt @/r.txt",
         1,
         "Plik @/setup.ini (--settings): jest pusty.\n",
         {{"setup.ini", ""}}},
        {"a folder for --coefficients",
         {{"tablica", "<folder>"}},
         projekt + " --coefficients @/tablica",
         1,
         "Plik @/tablica (--coefficients): to jest folder.\n",
         {{"tablica", "<folder>"}}},
        {"an empty output name",
         {},
         projekt + " --txt ''",
         1,
         "Opcja --txt: nie podano nazwy pliku.\n",
         {}},
        {"settings nobody may read",
         {{"setup.ini", "[USTAWIENIA]\r\nFAC_Q_T=0.70\r\n"}},
         projekt + " --settings @/setup.ini",
         1,
         "Plik @/setup.ini (--settings): nie można go odczytać, brak uprawnień.\n",
         {{"setup.ini", "[USTAWIENIA]\r\nFAC_Q_T=0.70\r\n"}},
         std::nullopt,
         true,
         [](const fs::path& f) { fs::permissions(f / "setup.ini", fs::perms::none); }},
    };
    for (const auto& p : przypadki)
        sprawdz(p);
}

TEST(PlikiPrzebiegu, WyjscieNieNiszczyWejsciaAniInnegoWyjscia) {
    // The project's bytes are copied into the case's folder, so it can be named as an output
    // without touching the example.
    const std::string vrn = bajty_pliku(przyklad("pal_pojedynczy.vrn"));
    const std::string ini = "[USTAWIENIA]\r\nPRECISION=1\r\n";
    // An output that is an input or another output is refused before anything is written, whether
    // reached by the same path, ./, ../, a symbolic link or a hard link. The message names both
    // files and their options. A later --docx into a missing folder also stops the run before the
    // earlier --txt replaces a.txt.
    const Przypadek przypadki[] = {
        {"the project as the text report",
         {{"same.vrn", vrn}},
         "@/same.vrn --txt @/same.vrn",
         1,
         "Plik @/same.vrn (--txt) to ten sam plik co @/same.vrn (projekt); nic nie zapisano.\n",
         {{"same.vrn", vrn}}},
        {"the project through a link and another path",
         {{"same.vrn", vrn}, {"d", "<folder>"}},
         "@/same.vrn --docx @/d/../link.vrn",
         1,
         "Plik @/d/../link.vrn (--docx) to ten sam plik co @/same.vrn (projekt); nic nie "
         "zapisano.\n",
         {{"same.vrn", vrn}, {"d", "<folder>"}, {"link.vrn", "-> same.vrn"}},
         std::nullopt,
         false,
         [](const fs::path& f) { fs::create_symlink("same.vrn", f / "link.vrn"); }},
        {"the settings through a hard link",
         {{"setup.ini", ini}},
         projekt + " --settings @/setup.ini --autocad @/twardy.scr",
         1,
         "Plik @/twardy.scr (--autocad) to ten sam plik co @/setup.ini (--settings); nic nie "
         "zapisano.\n",
         {{"setup.ini", ini}, {"twardy.scr", ini}},
         std::nullopt,
         false,
         [](const fs::path& f) { fs::create_hard_link(f / "setup.ini", f / "twardy.scr"); }},
        {"the coefficient table",
         {{"t.ini", stare}},
         projekt + " --coefficients @/t.ini --xlsx @/t.ini",
         1,
         "Plik @/t.ini (--xlsx) to ten sam plik co @/t.ini (--coefficients); nic nie zapisano.\n",
         {{"t.ini", stare}}},
        {"two outputs, one not there yet",
         {},
         projekt + " --txt @/a.txt --png-nt @/./a.txt",
         1,
         "Plik @/./a.txt (--png-nt) to ten sam plik co @/a.txt (--txt); nic nie zapisano.\n",
         {}},
        {"a later output into a missing folder: the old report stays",
         {{"a.txt", stare}},
         projekt + " --txt @/a.txt --docx @/missing/folder/c.docx",
         1,
         "Nie można zapisać pliku @/missing/folder/c.docx (--docx): folder nie istnieje.\n",
         {{"a.txt", stare}}},
        {"an output that is a folder",
         {{"a.txt", "<folder>"}},
         projekt + " --txt @/a.txt",
         1,
         "Nie można zapisać pliku @/a.txt (--txt): to jest folder.\n",
         {{"a.txt", "<folder>"}}},
    };
    for (const auto& p : przypadki)
        sprawdz(p);
}

TEST(PlikiPrzebiegu, NieudanyZapisPrzywracaKazdyZastapionyPlik) {
    // The text report fits under the limit, the Word report written after it does not.
    const auto txt = rozmiar_wyniku("--txt");
    const auto docx = rozmiar_wyniku("--docx");
    // The text report must be smaller than the Word report; otherwise a limit of docx - 1 would
    // stop the text report first.
    ASSERT_LT(txt, docx);
    const auto png = rozmiar_wyniku("--png-nt");
    const auto pdf = rozmiar_wyniku("--pdf");
    // The reason the program prints when the file size limit stops a write.
    const std::string powod_limitu = "plik jest zbyt duży";
    // In the first case a.txt is written and b.docx then fails, and both old files must come back
    // with nothing beside them. The PDF message names the file and its folder apart. In the
    // in-place case the folder is root's and r.txt is nobody's, so only the file itself can be
    // written. The last case fails for lack of permission.
    const Przypadek przypadki[] = {
        {"the file size limit: both old reports come back, no temporary file is left",
         {{"a.txt", stare}, {"b.docx", stare}},
         projekt + " --txt @/a.txt --docx @/b.docx",
         1,
         "Nie można zapisać pliku @/b.docx (" + powod_limitu + ").\n",
         {{"a.txt", stare}, {"b.docx", stare}},
         docx - 1},
        {"a picture under the limit: one message of ours, none of a library",
         {{"nt.png", stare}},
         projekt + " --png-nt @/nt.png",
         1,
         "Nie można zapisać pliku @/nt.png (" + powod_limitu + ").\n",
         {{"nt.png", stare}},
         png - 1},
        {"the printed report under the limit",
         {{"r.pdf", stare}},
         projekt + " --date 2024-05-01 --pdf @/r.pdf",
         1,
         "Nie można zapisać pliku r.pdf w folderze @: " + powod_limitu + ".\n",
         {{"r.pdf", stare}},
         pdf - 1},
        {"in place in a folder nobody may write: the old file is not truncated",
         {{"r.txt", stare}},
         projekt + " --txt @/r.txt",
         1,
         "Nie można zapisać pliku @/r.txt (" + powod_limitu + ").\n",
         {{"r.txt", stare}},
         txt - 1,
         true,
         [](const fs::path& f) { ASSERT_EQ(::chown((f / "r.txt").c_str(), nobody, nobody), 0); }},
        {"a new file in a folder nobody may write",
         {},
         projekt + " --txt @/r.txt",
         1,
         "Nie można zapisać pliku @/r.txt (--txt): brak uprawnień.\n",
         {},
         std::nullopt,
         true},
    };
    for (const auto& p : przypadki)
        sprawdz(p);
}

// The folder stays root's and r is nobody's, so no file can be created beside it and each format
// must overwrite r itself. The listing afterwards must hold r alone, longer than stare.
TEST(PlikiPrzebiegu, FolderTylkoDoOdczytuKazdyFormatNadpisujeWMiejscu) {
    const std::string duzy(5 * 1024 * 1024, 'x'); // beyond what the program reads
    for (const char* opcja : {"--txt", "--autocad", "--docx", "--xlsx", "--pdf", "--png-nw"}) {
        const Przypadek p{
            opcja,
            {{"r", duzy}},
            projekt + " " + opcja + " @/r",
            0,
            "",
            {{"r", "<nowy>"}},
            std::nullopt,
            true,
            [](const fs::path& f) { ASSERT_EQ(::chown((f / "r").c_str(), nobody, nobody), 0); }};
        sprawdz(p);
    }
}

TEST(PlikiPrzebiegu, NazwaPlikuPrzekazanaJakoBajty) {
    const Folder f;
    const std::string nazwa = "\xff\xfe-profil.png";
    for (const char* opcja : {"--png-profile", "--pdf", "--txt"}) {
        // Each name is the option without its dashes followed by the same raw bytes. Inside single
        // quotes the shell passes them unchanged, and each file must be found under exactly those
        // bytes.
        const std::string plik = std::string(opcja + 2) + nazwa;
        ASSERT_EQ(uruchom(projekt + " " + opcja + " " + q(f / plik)).status, 0) << opcja;
        EXPECT_TRUE(fs::exists(f / plik)) << opcja;
    }
    // Three files, one per option, and nothing else.
    EXPECT_EQ(f.liczba_plikow(), 3u);
}

TEST(PlikiPrzebiegu, BlednaOpcjaToStatus1ZNazwaOpcji) {
    // Each bad command must end with status 1 and a message holding the option's name; an empty
    // command names the missing project. --txt /dev/null gives those runs a valid output, so only
    // the option under test is wrong.
    const struct {
        std::string argumenty;
        std::string w_komunikacie;
    } przypadki[] = {
        {projekt + " --txt /dev/null --from nan", "--from"},
        {projekt + " --txt /dev/null --to x", "--to"},
        {projekt + " --separator ';'", "--separator"},
        {projekt + " --nieznana", "--nieznana"},
        {projekt + " --from 3", "--from"},
        {"", "projekt"},
    };
    for (const auto& p : przypadki) {
        // With no limit and no user switch, dom is never used, so an empty path is enough.
        const Przebieg w = uruchom_calc(p.argumenty, std::nullopt, false, {});
        EXPECT_EQ(w.status, 1) << p.argumenty;
        EXPECT_NE(w.bledy.find(p.w_komunikacie), std::string::npos) << p.argumenty << w.bledy;
    }
}

// The date of every zip entry (the central directory's MS-DOS date), in archive order.
std::vector<std::string> daty_wpisow(const std::string& zip) {
    std::vector<std::string> daty;
    // Each central directory entry starts with this signature, and the search resumes four bytes
    // past it.
    for (std::size_t i = 0; (i = zip.find("PK\x01\x02", i)) != std::string::npos; i += 4) {
        const auto bajt = [&](std::size_t k) { return static_cast<unsigned char>(zip[i + k]); };
        // Date and time are little-endian, with the date at bytes 14 and 15 and the time at 12 and
        // 13. The year counts from 1980 in the top seven bits, the month takes four and the day
        // five; the hour takes five bits and the minutes six. For 2024-05-01 00:00, d = 44<<9 |
        // 5<<5 | 1 = 22689 and t = 0.
        const unsigned d = bajt(14) | (bajt(15) << 8);
        const unsigned t = bajt(12) | (bajt(13) << 8);
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%04u-%02u-%02u %02u:%02u", 1980 + (d >> 9),
                      (d >> 5) & 15, d & 31, t >> 11, (t >> 5) & 63);
        daty.push_back(tekst);
    }
    return daty;
}

// Two full runs in fresh folders with the same date and all six outputs. Each file, named by its
// option without the dashes, must match byte for byte.
TEST(PlikiPrzebiegu, DataDajeTeSameBajtyKazdegoPliku) {
    const char* opcje[] = {"--txt", "--autocad", "--docx", "--xlsx", "--pdf", "--png-nt"};
    std::map<std::string, std::string> przebiegi[2];
    for (auto& przebieg : przebiegi) {
        const FolderPolecen f;
        std::string argumenty = q(przyklad("grupa_tarcie_negatywne.vrn")) + " --date 2024-05-01";
        for (const char* o : opcje)
            argumenty += std::string(" ") + o + " " + q(f / (o + 2));
        ASSERT_EQ(uruchom(argumenty).status, 0);
        przebieg = zawartosc(f.sciezka());
    }
    for (const char* o : opcje)
        EXPECT_TRUE(przebiegi[0][o + 2] == przebiegi[1][o + 2]) << o;
    // Exactly six files, so no other file is left in the folder.
    EXPECT_EQ(przebiegi[0].size(), std::size(opcje));
    // The dates inside are the given day's, whatever the day of the run.
    for (const char* o : {"docx", "xlsx"}) {
        const auto daty = daty_wpisow(przebiegi[0][o]);
        ASSERT_FALSE(daty.empty()) << o;
        for (const auto& d : daty)
            EXPECT_EQ(d, "2024-05-01 00:00") << o;
    }
    // The PDF's creation date must also be the given day at midnight.
    EXPECT_NE(przebiegi[0]["pdf"].find("/CreationDate (D:20240501000000"), std::string::npos);
}

} // namespace
