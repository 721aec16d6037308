// The picture copy through the real clipboard (offscreen): the question when
// graphs are hidden, then the native data, the SVG and the PNG of every graph,
// each read back: the SVG parsed, the PNG decoded, the native data pasted into
// graphs equal to the originals.
#include "app/picture_copy.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include "app/embedding.h"
#include "app/qt_services.h"
#include "graphset/graph_set.h"
#include "graphset/native_graphs.h"
#include "ole/native_data.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

// Scripted answers, the system's clipboard.
class ClipboardServices final : public ScriptedServices {
  public:
    // Only the two clipboard calls are redirected to the QtServices member, so message answers
    // still come from the queue and are logged in messages, while the copied formats make a real
    // round trip.
    bool SetClipboard(const std::vector<ClipboardItem>& items) override {
        return qt.SetClipboard(items);
    }
    std::optional<std::string> GetClipboard(const std::string& format) override {
        return qt.GetClipboard(format);
    }
    // Tests also use this member directly to put known text on the clipboard before the code under
    // test runs.
    QtServices qt;
};

class PictureCopyTest : public ::testing::Test {
  protected:
    // Gives each of three graphs its own title text, so that a graph missing from a picture can be
    // told from the others.
    PictureCopyTest() : set(services, view, dir / "vexowin") {
        set.tempDirectory = dir.path() + "/";
        const char* names[] = {"Alpha", "Beta", "Gamma"};
        for (const char* name : names) {
            set.AddGraph();
            Graph& graph = *set.Current();
            PrepareTitle(graph, 2);
            graph.titles[2].text.assign(name);
        }
        // Setup may have left messages or repaints behind; clearing both lets a test count from
        // zero.
        services.messages.clear();
        view.repaints = 0;
    }
    // Members are constructed in this order and destroyed in reverse, so the directory, services
    // and view exist before the set built from them and until after it is gone.
    testing::TempDirectory dir;
    ClipboardServices services;
    test::CountingView view;
    GraphSet set;
};

// The texts of every <text> element and the number of <svg> elements.
std::pair<int, QString> SvgContents(const std::string& bytes) {
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    int svgs = 0;
    QString texts;
    bool inText = false;
    // atEnd() also becomes true after a parse error, so malformed input ends the loop and is then
    // reported by hasError().
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("svg")) ++svgs;
        if (xml.isStartElement() && xml.name() == QStringLiteral("text")) inText = true;
        if (xml.isEndElement() && xml.name() == QStringLiteral("text")) inText = false;
        // inText stays set until the text element closes, so characters in elements nested inside
        // it are collected too. The pieces are joined without separators.
        if (xml.isCharacters() && inText) texts += xml.text();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return {svgs, texts};
}

TEST_F(PictureCopyTest, HiddenGraphsAreAskedAboutFirst) {
    // This text is a marker: it must still be on the clipboard after the answer No, which shows
    // that the refusal comes before anything is written.
    services.qt.SetClipboard({{kClipboardTextFormat, "before"}});
    services.QueueMessage(MessageResult::No);
    EXPECT_FALSE(CopyPicture(set, services, view, {}));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "確認");
    EXPECT_EQ(services.messages[0].text, "CRT上に表示されていない\nグラフもコピーされます");
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(GetClipboardText(services), "before");
    EXPECT_EQ(view.repaints, 0);
}

TEST_F(PictureCopyTest, EveryGraphGoesToTheClipboardInEachFormat) {
    services.QueueMessage(MessageResult::Yes);
    PictureCopySource source;
    int ownerLinks = 0;
    // The callback counts its calls as well as supplying an item, so the test can require exactly
    // one call for the whole copy.
    source.links.ownerLink = [&] {
        ++ownerLinks;
        return std::optional<ClipboardItem>{{"application/x-test-link", "L"}};
    };
    ASSERT_TRUE(CopyPicture(set, services, view, source));
    EXPECT_EQ(view.repaints, 1);
    EXPECT_EQ(ownerLinks, 1);
    EXPECT_EQ(services.GetClipboard("application/x-test-link"), "L");

    const std::optional<std::string> svg = services.GetClipboard(kSvgFormat);
    ASSERT_TRUE(svg.has_value());
    const auto [svgs, texts] = SvgContents(*svg);
    // A single svg element that holds all three titles shows that the graphs share one picture
    // instead of being nested or appended as separate documents.
    EXPECT_EQ(svgs, 1);
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(name))) << name;

    const std::optional<std::string> png = services.GetClipboard(kPngFormat);
    ASSERT_TRUE(png.has_value());
    const QImage image = QImage::fromData(QByteArray::fromStdString(*png), "PNG");
    ASSERT_FALSE(image.isNull());
    int ink = 0;
    // Only the middle half in each direction is searched, rows 100 to 299 of a 400-row image for
    // example, so dark pixels near the border cannot satisfy the test.
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    EXPECT_GT(ink, 50);

    // The paste goes into the set that was copied, so the count grows from 3 to 6 and the copy of
    // graph i is found at index 3 + i.
    ASSERT_TRUE(PasteGraphsFromClipboard(set, services));
    ASSERT_EQ(set.Count(), 6);
    // What the records hold (not what drawing records in them) comes back.
    for (int i = 0; i < 3; ++i) {
        const Graph& original = set.At(i);
        const Graph& copy = set.At(3 + i);
        for (int t = 0; t < kTitleCount; ++t) {
            const Title& a = original.titles[static_cast<std::size_t>(t)];
            const Title& b = copy.titles[static_cast<std::size_t>(t)];
            EXPECT_EQ(a.inUse, b.inUse) << i << " " << t;
            EXPECT_EQ(a.text, b.text) << i << " " << t;
            EXPECT_EQ(a.x, b.x) << i << " " << t;
            EXPECT_EQ(a.y, b.y) << i << " " << t;
            EXPECT_EQ(a.latinFont, b.latinFont) << i << " " << t;
        }
        for (std::size_t a = 0; a < 4; ++a) {
            EXPECT_EQ(copy.axes[a].from, original.axes[a].from) << i;
            EXPECT_EQ(copy.axes[a].to, original.axes[a].to) << i;
        }
        EXPECT_EQ(copy.frameWidth, original.frameWidth) << i;
    }
}

TEST_F(PictureCopyTest, OneGraphIsCopiedWithoutAQuestionAndPasteNeedsGraphData) {
    GraphSet single(services, view, dir / "other");
    single.AddGraph();
    services.messages.clear();
    // No answer is queued here; the empty message log shows that a single graph raises no
    // question.
    EXPECT_TRUE(CopyPicture(single, services, view, {}));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.GetClipboard(kNativeGraphsFormat).has_value());
    // Setting the clipboard again replaces the graph data, so the paste must return false and
    // leave the count at 1.
    services.qt.SetClipboard({{kClipboardTextFormat, "text only"}});
    EXPECT_FALSE(PasteGraphsFromClipboard(single, services));
    EXPECT_EQ(single.Count(), 1);
}

// The links of the embedding server take their places around the pictures,
// and naming the link's document never names the user's untitled graph.
TEST_F(PictureCopyTest, EmbeddingLinksStandAroundThePicturesAndNameNothing) {
    GraphSet single(services, view, dir / "linked");
    single.AddGraph();
    single.At(0).fileName.assign("");
    PictureCopySource source;
    source.links = EmbeddingLinks(single);
    // The item list is built without going through the clipboard, which lets the order of formats
    // and the exact bytes be compared.
    const std::vector<ClipboardItem> items = PictureClipboardItems(single, services, source);
    std::vector<std::string> formats;
    for (const ClipboardItem& item : items) formats.push_back(item.format);
    EXPECT_EQ(formats, (std::vector<std::string>{kNativeGraphsFormat, kOwnerLinkFormat, kSvgFormat,
                                                 kPngFormat, kObjectLinkFormat}));
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // It counts 8 + 12 + 11 bytes for the three names with their zeros, plus one closing zero: 32.
    const std::string link("VexoWin\0VexoObj.VXP\0VexoObject\0\0", 32);
    EXPECT_EQ(items[1].bytes, link);
    EXPECT_EQ(items[4].bytes, link);
    // Building the links must not have filled in the empty file name.
    EXPECT_TRUE(single.At(0).fileName.view().empty());
}

}  // namespace
}  // namespace vexo
