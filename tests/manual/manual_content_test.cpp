// The manual shipped with the program: every help context of the table reaches
// a section that exists, every link between topics resolves, every page is in
// the contents, and every picture a page shows has been built.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "manual/help_contexts.h"
#include "manual/manual.h"

namespace vexo {
namespace {

// Loads the manual from VEXO_HELP_PAGES once, on the first call, and gives the same const object
// to each later caller, so the tests can run alone or in any order. The checks walk the help table
// and the pages with EXPECT inside the loops, so one run lists the broken targets together instead
// of stopping at the first.
const Manual& Shipped() {
    static const Manual manual = LoadManual(VEXO_HELP_PAGES);
    return manual;
}

TEST(ShippedManual, EveryHelpContextReachesASection) {
    // Fatal, because with no pages the loops of the link and anchor tests below would pass without
    // checking anything.
    ASSERT_FALSE(Shipped().pages.empty());
    for (const HelpTopic& topic : HelpTopics())
        EXPECT_TRUE(Shipped().Resolves(topic.target)) << topic.context << " → " << topic.target;
    auto index = HelpTargetOf({HelpCommand::Index, {}});
    ASSERT_TRUE(index);
    EXPECT_TRUE(Shipped().Resolves(*index));
    // The keywords the program itself asks for.
    for (const char* keyword : {"コマンド", "文字列の書き方"}) {
        auto target = HelpTargetOf({HelpCommand::Keyword, keyword});
        ASSERT_TRUE(target) << keyword;
        EXPECT_TRUE(Shipped().Resolves(*target)) << keyword;
    }
    // An unknown keyword has to give an empty result, not some default page, or the keyword checks
    // above would prove little.
    EXPECT_FALSE(HelpTargetOf({HelpCommand::Keyword, "no such topic"}));
}

TEST(ShippedManual, EachContextIsInTheTableOnce) {
    auto topics = HelpTopics();
    for (std::size_t i = 0; i < topics.size(); ++i)
        for (std::size_t j = i + 1; j < topics.size(); ++j)
            EXPECT_NE(topics[i].context, topics[j].context);
}

TEST(ShippedManual, EveryLinkResolves) {
    for (const ManualPage& page : Shipped().pages) {
        for (const ManualReference& link : LinksOf(page.markdown)) {
            // A target with a scheme leads out of the manual and cannot be resolved here.
            if (link.target.find("://") != std::string::npos) continue;
            // The page name is the base for a target that is only an anchor, such as "#codes".
            EXPECT_TRUE(Shipped().Resolves(link.target, page.name))
                << page.name << ":" << link.line + 1 << ": " << link.target;
        }
    }
}

TEST(ShippedManual, AnchorsAreUniqueOnAPage) {
    for (const ManualPage& page : Shipped().pages) {
        std::vector<std::string> anchors;
        // Headings without an anchor are left out, since two empty strings would count as a
        // duplicate.
        for (const ManualHeading& heading : page.headings)
            if (!heading.anchor.empty()) anchors.push_back(heading.anchor);
        // adjacent_find compares neighbours only, so b, a, b must become a, b, b first.
        std::sort(anchors.begin(), anchors.end());
        EXPECT_EQ(std::adjacent_find(anchors.begin(), anchors.end()), anchors.end()) << page.name;
    }
}

TEST(ShippedManual, EveryPageIsInTheContents) {
    const ManualPage* index = Shipped().Find(kManualIndexPage);
    ASSERT_NE(index, nullptr);
    for (const ManualPage& page : Shipped().pages) {
        if (page.name == kManualIndexPage) continue;
        auto links = LinksOf(index->markdown);
        EXPECT_TRUE(std::any_of(links.begin(), links.end(), [&](const ManualReference& link) {
            // "start.md#open" is cut to "start.md"; without a '#' find gives npos and the whole
            // target is compared.
            return link.target.substr(0, link.target.find('#')) == page.name;
        })) << page.name;
    }
}

TEST(ShippedManual, EveryPictureIsBuiltBesideTheProgram) {
#ifndef VEXO_HELP_BUILT
    GTEST_SKIP() << "built without the program, which makes the pictures";
#else
    int pictures = 0;
    for (const ManualPage& page : Shipped().pages) {
        for (const ManualReference& picture : PicturesOf(page.markdown)) {
            ++pictures;
            const std::filesystem::path built =
                std::filesystem::path(VEXO_HELP_BUILT) / picture.target;
            std::error_code error;
            // The order matters: on a missing file file_size sets the error and returns the
            // largest value, which would pass as greater than 0.
            EXPECT_TRUE(std::filesystem::is_regular_file(built, error) &&
                        std::filesystem::file_size(built, error) > 0)
                << page.name << ":" << picture.line + 1 << ": " << built;
        }
        // The pages beside the program are the manual's own.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VEXO_HELP_BUILT) / page.name))
            << page.name;
    }
    // Without this, a manual in which no pictures are found would pass.
    EXPECT_GT(pictures, 0);
#endif
}

}  // namespace
}  // namespace vexo
