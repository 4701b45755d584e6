// Looking up the companion program: the COMPANION setting, then the search path.

#include "files/program_towarzyszacy.hpp"
#include "pomoc.hpp"

namespace vireno::test {
namespace {

namespace fs = std::filesystem;

class ProgramTowarzyszacyTest : public ::testing::Test {
  protected:
    // A file named `nazwa` in the subfolder `folder`, executable or not.
    fs::path plik(const std::string& folder, const std::string& nazwa, bool wykonywalny) {
        fs::create_directories(tmp_ / folder);
        const fs::path p = tmp_ / folder / nazwa;
        zapisz_bajty(p, "#!/bin/sh\n");
        fs::permissions(p, wykonywalny ? fs::perms::owner_all
                                       : fs::perms::owner_read | fs::perms::owner_write);
        return p;
    }
    std::string folder(const std::string& nazwa) {
        fs::create_directories(tmp_ / nazwa);
        return (tmp_ / nazwa).string();
    }

    Folder tmp_;
};

TEST_F(ProgramTowarzyszacyTest, UstawionaSciezkaRozstrzyga) {
    const fs::path na_sciezce = plik("bin", "Dubrel", true);
    const std::string path = folder("bin");

    const fs::path ustawiony = plik("moje programy", "dubrel-2.1", true);
    EXPECT_EQ(znajdz_program_towarzyszacy(ustawiony.string(), path), ustawiony);

    // A setting that leads nowhere useful is not replaced by the program on the path.
    const fs::path bez_prawa = plik("inne", "Dubrel", false);
    EXPECT_EQ(znajdz_program_towarzyszacy(bez_prawa.string(), path), std::nullopt);
    EXPECT_EQ(znajdz_program_towarzyszacy(folder("katalog"), path), std::nullopt);
    EXPECT_EQ(znajdz_program_towarzyszacy((tmp_ / "brak").string(), path), std::nullopt);

    EXPECT_EQ(znajdz_program_towarzyszacy("", path), na_sciezce);
}

// A relative setting names the file the check found, by its absolute path: a bare name handed
// to the start would be looked up on the search path instead.
TEST_F(ProgramTowarzyszacyTest, WzglednaUstawionaSciezkaStajeSieBezwzgledna) {
    const fs::path tutaj = plik("praca", "Dubrel", true);
    const std::string path = folder("bin");
    plik("bin", "Dubrel", true); // another program of the same name on the search path
    const fs::path poprzedni = fs::current_path();
    fs::current_path(tmp_ / "praca");
    for (const char* ustawiona : {"Dubrel", "./Dubrel", "../praca/Dubrel"}) {
        const auto znaleziony = znajdz_program_towarzyszacy(ustawiona, path);
        ASSERT_TRUE(znaleziony) << ustawiona;
        EXPECT_TRUE(znaleziony->is_absolute()) << ustawiona;
        EXPECT_TRUE(fs::equivalent(*znaleziony, tutaj)) << ustawiona;
        EXPECT_EQ(*znaleziony, znaleziony->lexically_normal()) << ustawiona;
    }
    fs::current_path(poprzedni);
}

TEST_F(ProgramTowarzyszacyTest, SciezkaSzukaniaWKolejnosciTylkoFolderyBezwzgledne) {
    plik("a", "Dubrel", false); // not executable: skipped
    plik("a", "dubrel", true);  // another name
    const fs::path b = plik("b", "Dubrel", true);
    const fs::path c = plik("c", "Dubrel", true);
    const std::string a = folder("a"), bb = folder("b"), cc = folder("c");

    EXPECT_EQ(znajdz_program_towarzyszacy("", a + ":" + bb + ":" + cc), b);
    EXPECT_EQ(znajdz_program_towarzyszacy("", "::" + cc + ":" + bb), c);
    EXPECT_EQ(znajdz_program_towarzyszacy("", a), std::nullopt);
    EXPECT_EQ(znajdz_program_towarzyszacy("", ""), std::nullopt);

    // A relative entry would let the current folder supply the program.
    const fs::path wzgledna = fs::relative(tmp_ / "b");
    ASSERT_FALSE(wzgledna.is_absolute());
    EXPECT_EQ(znajdz_program_towarzyszacy("", wzgledna.string()), std::nullopt);
}

} // namespace
} // namespace vireno::test
