// Whether another program changed a file since the program read or wrote it: other bytes
// count, a new time over the same bytes does not, a file gone has nothing to lose.

#include "files/stan_pliku.hpp"
#include "pomoc.hpp"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace vireno::test {
namespace {

namespace fs = std::filesystem;

// Each case gets a fresh folder holding the same bytes and records their state before anything
// touches them. The lambda then acts as another program, and zmieniony_od must report the expected
// outcome. A gone file counts as unchanged, but a directory left in its place counts as changed.
TEST(StanPliku, ZmianaToInneBajty) {
    const std::string bajty = "[MAIN]\r\nFILE_TITLE=Most\r\n";
    const struct {
        const char* opis;
        std::function<void(const fs::path&)> inny_program;
        bool zmieniony;
    } przypadki[] = {
        {"nietknięty", [](const fs::path&) {}, false},
        {"dotknięty: nowy czas, te same bajty",
         [](const fs::path& p) {
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::hours(1));
         },
         false},
        {"ten sam rozmiar, inny bajt, ten sam czas",
         [&](const fs::path& p) {
             const auto czas = fs::last_write_time(p);
             // The final "\r\n" becomes "\n\n", so the size stays the same, and the old time is
             // put back. Only the stored hash can see this change.
             zapisz_bajty(p, "[MAIN]\r\nFILE_TITLE=Most\n\n");
             fs::last_write_time(p, czas);
         },
         true},
        {"dłuższy", [&](const fs::path& p) { zapisz_bajty(p, bajty + "GROUND_LEVEL=1\r\n"); },
         true},
        {"usunięty", [](const fs::path& p) { fs::remove(p); }, false},
        {"zastąpiony katalogiem",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         true},
    };
    for (const auto& c : przypadki) {
        // A new folder per case keeps one case's removal or directory from reaching the next case.
        Folder f;
        zapisz_bajty(f / "p.vrn", bajty);
        const std::optional<StanPliku> stan = stan_pliku(f / "p.vrn");
        ASSERT_TRUE(stan) << c.opis;
        EXPECT_EQ(stan->rozmiar, bajty.size());
        EXPECT_EQ(stan->skrot, skrot_bajtow(bajty));
        EXPECT_EQ(stan->czas, fs::last_write_time(f / "p.vrn"));
        c.inny_program(f / "p.vrn");
        EXPECT_EQ(zmieniony_od(*stan, f / "p.vrn"), c.zmieniony) << c.opis;
    }
    // The hash depends on byte order, not just on which bytes are present.
    EXPECT_NE(skrot_bajtow("ab"), skrot_bajtow("ba"));
}

} // namespace
} // namespace vireno::test
