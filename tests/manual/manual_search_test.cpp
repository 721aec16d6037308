// Reading a manual's folder: the contents order, resolving targets, searching.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "manual/manual.h"

namespace vexo {
namespace {

// Writes a small manual into a temporary folder, loads it and checks page order, targets and
// search against that known text. SetUp builds the folder anew for each test and TearDown removes
// it, so no state passes between them. The expected hits depend on the exact words in the pages,
// so an edit to one page can change the result of several searches.
class SmallManual : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ =
            std::filesystem::temp_directory_path() / ("vexo_manual_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The order of these links sets the expected page order, and the "#open" must not hide
        // that start.md is linked.
        Write("index.md", "# 目次\n\n- [文字列](markup.md)\n- [はじめに](start.md#open)\n");
        Write("start.md",
              "# はじめに\n\nData files first.\n\n## 開く {#open}\n\nOpen a DATA file.\n"
              "### 細かい点\n\nnothing here\n");
        Write("markup.md",
              "# 文字列の書き方\n\n上付きは `^` で。\n\n## 書式 {#codes}\n\n"
              "上付き `^2`、下付き `_2`。\n");
        Write("appendix.md", "# 付録\n\nopen again\n");
        Write("notes.txt", "# not a page\n");
        manual_ = LoadManual(folder_.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // LoadManual reads it.
    void Write(const char* name, const char* text) { std::ofstream(folder_ / name) << text; }

    std::filesystem::path folder_;
    Manual manual_;
};

TEST_F(SmallManual, PagesComeInTheOrderOfTheIndex) {
    ASSERT_EQ(manual_.pages.size(), 4u);
    EXPECT_EQ(manual_.pages[0].name, "index.md");
    EXPECT_EQ(manual_.pages[1].name, "markup.md");
    EXPECT_EQ(manual_.pages[2].name, "start.md");
    EXPECT_EQ(manual_.pages[3].name, "appendix.md");  // not linked: last
    EXPECT_EQ(manual_.pages[1].title, "文字列の書き方");
}

TEST_F(SmallManual, TargetsResolveToPagesAndSectionsThatExist) {
    EXPECT_TRUE(manual_.Resolves("start.md"));
    EXPECT_TRUE(manual_.Resolves("start.md#open"));
    EXPECT_TRUE(manual_.Resolves("#codes", "markup.md"));
    EXPECT_FALSE(manual_.Resolves("#codes", "start.md"));
    EXPECT_FALSE(manual_.Resolves("start.md#codes"));
    EXPECT_FALSE(manual_.Resolves("missing.md"));
    EXPECT_FALSE(manual_.Resolves("notes.txt"));
}

TEST_F(SmallManual, SearchFindsSectionsHoldingEveryWord) {
    auto hits = SearchManual(manual_, "open");
    // The index holds "open" too, but only inside a link target, and gives no hit.
    ASSERT_EQ(hits.size(), 2u);  // case-blind for Latin letters
    EXPECT_EQ(hits[0].page, "start.md");
    EXPECT_EQ(hits[0].anchor, "open");
    EXPECT_EQ(hits[0].heading, "開く");
    EXPECT_NE(hits[0].excerpt.find("Open a DATA file."), std::string::npos);
    EXPECT_EQ(hits[1].page, "appendix.md");
    EXPECT_EQ(hits[1].anchor, "");

    // 上付き stands in both sections of markup.md, 下付き only under 書式, so one section holds both.
    hits = SearchManual(manual_, "上付き 下付き");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].page, "markup.md");
    EXPECT_EQ(hits[0].anchor, "codes");

    // A section without an anchor is found at the last anchored one before it.
    hits = SearchManual(manual_, "nothing");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].anchor, "open");
    EXPECT_EQ(hits[0].heading, "細かい点");

    // A query of blanks has no words and must find nothing, not everything.
    EXPECT_TRUE(SearchManual(manual_, "   ").empty());
    EXPECT_TRUE(SearchManual(manual_, "open zebra").empty());
}

TEST(ManualFolder, AMissingFolderGivesAnEmptyManual) {
    // A folder that cannot be read shows only as an empty page list, so callers have to check for
    // that.
    EXPECT_TRUE(LoadManual("/nonexistent/vexo/help").pages.empty());
}

}  // namespace
}  // namespace vexo
