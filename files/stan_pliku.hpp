#pragma once
// What a file was when the program last read or wrote it: its size, modification time and a
// hash of its bytes. A save compares it with the file on disk to learn whether another program
// has changed the file in the meantime.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vireno {

struct StanPliku {
    std::uintmax_t rozmiar = 0;
    std::filesystem::file_time_type czas{};
    std::uint64_t skrot = 0; // 64-bit FNV-1a of the bytes
    bool operator==(const StanPliku&) const = default;
};

std::uint64_t skrot_bajtow(std::string_view bajty);

// The state of bytes just read from or written to a file whose modification time is `czas`.
StanPliku stan_bajtow(std::string_view bajty, std::filesystem::file_time_type czas);

// The file as it is now; nothing when there is no regular file or it cannot be read.
std::optional<StanPliku> stan_pliku(const std::filesystem::path& plik);

// Whether the file on disk now holds other bytes than when its state `wtedy` was taken. A file
// that is gone has nothing to lose; a new time over the same bytes (a file touched, or copied
// back unchanged) neither; one that cannot be read any more may hold anything and counts as
// changed.
bool zmieniony_od(const StanPliku& wtedy, const std::filesystem::path& plik);

} // namespace vireno
