#include "files/plik.hpp"

#include "files/blad_pliku.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vireno {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void nie_zapisano(const fs::path& plik, int blad) {
    throw BladZapisu(plik, powod_bledu(blad));
}

bool tylko_do_odczytu(mode_t tryb) {
    return (tryb & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A file descriptor closed on every path out.
class Deskryptor {
  public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    ~Deskryptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    int get() const { return fd_; }
    // Closes now; the error of the close, 0 when none.
    int zamknij() {
        const int wynik = ::close(fd_);
        fd_ = -1;
        return wynik == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Every byte from `od` on, or the error that stopped it (0 when none).
int zapisz_wszystko(int fd, std::string_view bajty, off_t od = 0) {
    while (!bajty.empty()) {
        const ssize_t n = ::pwrite(fd, bajty.data(), bajty.size(), od);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        bajty.remove_prefix(static_cast<std::size_t>(n));
        od += n;
    }
    return 0;
}

} // namespace

fs::path cel_dowiazan(const fs::path& plik) {
    fs::path cel = plik;
    for (int glebokosc = 0; glebokosc < 128; ++glebokosc) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(cel, ec))) return cel;
        const fs::path wskazany = fs::read_symlink(cel, ec);
        if (ec) return plik;
        cel = wskazany.is_absolute() ? wskazany : cel.parent_path() / wskazany;
    }
    return plik; // a loop of links: the rename will replace the link itself
}

namespace {

// A temporary file's name says who writes it: `<target>.<host>-<pid>-<random>.tmp`, the host
// as 8 hex digits of a hash of its name, the process id in decimal, 16 random hex digits. The
// clean-up then removes only files whose writer is gone, never one another running program is
// still writing.
struct Pisarz {
    std::uint32_t host = 0;
    long pid = 0;
};

std::uint32_t znacznik_hosta() {
    char nazwa[256] = {};
    ::gethostname(nazwa, sizeof nazwa - 1);
    std::uint32_t h = 2166136261u; // FNV-1a
    for (const char* c = nazwa; *c; ++c) {
        h ^= static_cast<unsigned char>(*c);
        h *= 16777619u;
    }
    return h;
}

// Creates a new, uniquely named temporary file beside the target; never opens an existing
// one. The descriptor, or -1 with errno set.
int utworz_tymczasowy(const fs::path& cel, fs::path& tymczasowy) {
    std::random_device los;
    const std::uint32_t host = znacznik_hosta();
    const long pid = static_cast<long>(::getpid());
    for (int proba = 0; proba < 16; ++proba) {
        const unsigned long long znacznik = (static_cast<unsigned long long>(los()) << 32) ^ los();
        char przyrostek[64];
        std::snprintf(przyrostek, sizeof przyrostek, ".%08x-%ld-%016llx.tmp",
                      static_cast<unsigned>(host), pid, znacznik);
        tymczasowy = cel;
        tymczasowy += przyrostek;
        const int fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool szesnastkowe(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c));
    });
}

// The writer of a temporary file of `cel`; nothing for any other file.
std::optional<Pisarz> pisarz_tymczasowego(const fs::path& cel, const fs::path& kandydat) {
    const std::string nazwa = kandydat.filename().string();
    const std::string poczatek = cel.filename().string() + ".";
    constexpr std::string_view koniec = ".tmp";
    if (nazwa.size() <= poczatek.size() + koniec.size() || !nazwa.starts_with(poczatek) ||
        !nazwa.ends_with(koniec))
        return std::nullopt;
    const std::string_view srodek = std::string_view(nazwa).substr(
        poczatek.size(), nazwa.size() - poczatek.size() - koniec.size());
    const std::size_t m1 = srodek.find('-'), m2 = srodek.rfind('-');
    if (m1 != 8 || m2 == m1 || srodek.size() - m2 - 1 != 16) return std::nullopt;
    const std::string_view host = srodek.substr(0, m1), pid = srodek.substr(m1 + 1, m2 - m1 - 1),
                           znacznik = srodek.substr(m2 + 1);
    if (!szesnastkowe(host) || !szesnastkowe(znacznik) || pid.empty() || pid.size() > 9 ||
        !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return Pisarz{static_cast<std::uint32_t>(std::stoul(std::string(host), nullptr, 16)),
                  std::stol(std::string(pid))};
}

// When the system started; nothing where /proc is not.
std::optional<fs::file_time_type> rozruch_systemu() {
    std::ifstream stat_systemu("/proc/stat");
    std::string wiersz;
    while (std::getline(stat_systemu, wiersz))
        if (wiersz.starts_with("btime ")) {
            const std::chrono::system_clock::time_point t{
                std::chrono::seconds(std::stoll(wiersz.substr(6)))};
            return std::chrono::file_clock::from_sys(t);
        }
    return std::nullopt;
}

// The writer is gone: no process of that id runs on this host, or the file is older than the
// system's start (the id may since have gone to another process). A file of another host is
// never judged: its writer may be at work there.
bool pisarz_zakonczony(const Pisarz& p, const fs::path& plik) {
    if (p.host != znacznik_hosta()) return false;
    if (p.pid <= 0 || (::kill(static_cast<pid_t>(p.pid), 0) != 0 && errno == ESRCH)) return true;
    const auto rozruch = rozruch_systemu();
    std::error_code ec;
    const auto czas = fs::last_write_time(plik, ec);
    return rozruch && !ec && czas < *rozruch;
}

// Temporary files of this target that a crash or a power cut left behind.
void usun_stare_tymczasowe(const fs::path& cel) {
    std::error_code ec;
    const fs::path folder = cel.has_parent_path() ? cel.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        std::error_code bez_znaczenia; // another program may remove it first
        const std::optional<Pisarz> p = pisarz_tymczasowego(cel, it->path());
        if (p && it->is_regular_file(bez_znaczenia) && pisarz_zakonczony(*p, it->path()))
            fs::remove(it->path(), bez_znaczenia);
    }
}

// The rename is durable only once the folder that holds it is on disk.
void zsynchronizuj_folder(const fs::path& cel) {
    const fs::path folder = cel.has_parent_path() ? cel.parent_path() : fs::path(".");
    Deskryptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// A folder the user may not create files in, holding a file the user may write: the file is
// overwritten where it is. What lies beyond its old end is written first, so a full disk or a
// file size limit is met before any old byte is touched; should a later step fail, the old
// bytes, kept in memory, are put back.
void zapisz_w_miejscu(const fs::path& plik, const fs::path& cel, std::string_view bajty) {
    Deskryptor fd(::open(cel.c_str(), O_RDWR | O_CLOEXEC));
    if (fd.get() < 0) nie_zapisano(plik, errno);
    struct stat stan {};
    if (::fstat(fd.get(), &stan) != 0) nie_zapisano(plik, errno);
    const auto stary_rozmiar = static_cast<std::size_t>(stan.st_size);
    if (stary_rozmiar > najwiekszy_zastepowany) nie_zapisano(plik, EFBIG);
    std::string kopia(stary_rozmiar, '\0');
    for (std::size_t przeczytane = 0; przeczytane < kopia.size();) {
        const ssize_t n = ::pread(fd.get(), kopia.data() + przeczytane, kopia.size() - przeczytane,
                                  static_cast<off_t>(przeczytane));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) nie_zapisano(plik, n < 0 ? errno : EIO);
        przeczytane += static_cast<std::size_t>(n);
    }
    if (bajty.size() > kopia.size()) {
        int blad =
            zapisz_wszystko(fd.get(), bajty.substr(kopia.size()), static_cast<off_t>(kopia.size()));
        if (blad == 0 && ::fsync(fd.get()) != 0) blad = errno;
        if (blad != 0) {
            if (::ftruncate(fd.get(), static_cast<off_t>(kopia.size())) == 0) ::fsync(fd.get());
            nie_zapisano(plik, blad);
        }
    }
    int blad = zapisz_wszystko(fd.get(), bajty.substr(0, std::min(bajty.size(), kopia.size())));
    if (blad == 0 && bajty.size() < kopia.size() &&
        ::ftruncate(fd.get(), static_cast<off_t>(bajty.size())) != 0)
        blad = errno;
    if (blad == 0 && ::fsync(fd.get()) != 0) blad = errno;
    if (blad != 0) {
        zapisz_wszystko(fd.get(), kopia);
        if (::ftruncate(fd.get(), static_cast<off_t>(kopia.size())) == 0) ::fsync(fd.get());
        nie_zapisano(plik, blad);
    }
    if (const int b = fd.zamknij()) nie_zapisano(plik, b);
}

} // namespace

std::string powod_bledu(int blad) {
    switch (blad) {
    case EACCES:
    case EPERM:
        return "brak uprawnień";
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EROFS:
        return "dysk tylko do odczytu";
    case ENOENT:
        return "folder nie istnieje";
    case ENOTDIR:
        return "w ścieżce jest plik zamiast folderu";
    case EISDIR:
        return "to jest folder";
    case EFBIG:
        return "plik jest zbyt duży";
    default:
        return std::error_code(blad, std::generic_category()).message();
    }
}

std::string wczytaj_bajty(const fs::path& plik, std::size_t limit) {
    std::error_code ec;
    const auto stan = fs::status(plik, ec);
    if (!fs::exists(stan)) throw BladPliku("Nie znaleziono pliku ", plik);
    if (!fs::is_regular_file(stan))
        throw BladPliku("Nie można odczytać pliku ", plik, " (to nie jest zwykły plik).");
    std::ifstream we(plik, std::ios::binary);
    if (!we) throw BladPliku("Nie można odczytać pliku ", plik);
    // Read piece by piece: the size on disk may change while reading, the bound may not.
    std::string bajty;
    std::array<char, 64 * 1024> kawalek{};
    while (bajty.size() <= limit && we) {
        we.read(kawalek.data(), static_cast<std::streamsize>(kawalek.size()));
        bajty.append(kawalek.data(), static_cast<std::size_t>(we.gcount()));
    }
    if (we.bad()) throw BladPliku("Nie można odczytać pliku ", plik);
    if (bajty.size() > limit)
        throw BladPliku("Plik ", plik,
                        " jest zbyt duży (ponad " + std::to_string(limit / (1024 * 1024)) +
                            " MB) i nie zostanie wczytany.");
    return bajty;
}

void sprawdz_zapis(const fs::path& plik) {
    const fs::path cel = cel_dowiazan(plik);
    struct stat stan {};
    const bool istnieje = ::stat(cel.c_str(), &stan) == 0;
    if (istnieje && S_ISDIR(stan.st_mode)) nie_zapisano(plik, EISDIR);
    if (istnieje && !S_ISREG(stan.st_mode)) throw BladZapisu(plik, "to nie jest zwykły plik");
    if (istnieje && tylko_do_odczytu(stan.st_mode)) throw BladZapisu(plik, "plik tylko do odczytu");
    const fs::path folder = cel.has_parent_path() ? cel.parent_path() : fs::path(".");
    struct stat stan_folderu {};
    if (::stat(folder.c_str(), &stan_folderu) != 0) nie_zapisano(plik, errno);
    if (!S_ISDIR(stan_folderu.st_mode)) nie_zapisano(plik, ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return;
    const int blad = errno;
    // A folder that takes no new file still lets a writable file be overwritten in place.
    if (istnieje && blad != EROFS && ::access(cel.c_str(), W_OK) == 0) return;
    nie_zapisano(plik, blad);
}

void zapisz_atomowo(const fs::path& plik, std::string_view bajty) {
    const fs::path cel = cel_dowiazan(plik);
    struct stat stan {};
    const bool istnieje = ::stat(cel.c_str(), &stan) == 0;
    if (istnieje && !S_ISREG(stan.st_mode)) throw BladZapisu(plik, "to nie jest zwykły plik");
    if (istnieje && tylko_do_odczytu(stan.st_mode)) throw BladZapisu(plik, "plik tylko do odczytu");

    usun_stare_tymczasowe(cel);
    fs::path tymczasowy;
    Deskryptor fd(utworz_tymczasowy(cel, tymczasowy));
    if (fd.get() < 0) {
        const int blad = errno;
        if (istnieje && (blad == EACCES || blad == EPERM) && ::access(cel.c_str(), W_OK) == 0)
            return zapisz_w_miejscu(plik, cel, bajty);
        nie_zapisano(plik, blad);
    }
    int blad = zapisz_wszystko(fd.get(), bajty);
    if (blad == 0 && istnieje) {
        // The owner and group where this process may set them (a file of a shared folder
        // stays the group's), then the permissions, which a change of owner may have cut.
        [[maybe_unused]] const int wlasciciel = ::fchown(fd.get(), stan.st_uid, stan.st_gid);
        ::fchmod(fd.get(), stan.st_mode & 07777);
    }
    // On disk before the rename: after a power cut the target holds the old or the new bytes,
    // never an empty file.
    if (blad == 0 && ::fsync(fd.get()) != 0) blad = errno;
    if (const int b = fd.zamknij(); blad == 0) blad = b;
    if (blad == 0 && ::rename(tymczasowy.c_str(), cel.c_str()) != 0) blad = errno;
    if (blad != 0) {
        ::unlink(tymczasowy.c_str());
        nie_zapisano(plik, blad);
    }
    zsynchronizuj_folder(cel);
}

} // namespace vireno
