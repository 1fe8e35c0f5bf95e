/*
 * Pins down the text format spoken with the server: the encoding, the framed reply, the check of a
 * request and the table of pages. Decoding is lenient and gives some result for damaged text,
 * while IsEncoding and ReadRequest are strict. ReadReply stands between them: it refuses a broken
 * frame but lets a damaged payload through as empty.
 */
#include <gtest/gtest.h>

#include "protocol/encoding.h"
#include "protocol/pages.h"
#include "protocol/reply.h"

namespace squeeze::protocol {
namespace {

// The digits 62 and 63 are - and _. The bytes fb ff split into 62, 63 and 60, which gives "-_8"
// and one pad.
TEST(Encoding, PadsByLengthAndUsesItsOwnDigits) {
  struct Case {
    std::string_view bytes, text;
  } cases[] = {
      {"", ""},        {"A", "QQ=="},        {"AB", "QUI="},
      {"ABC", "QUJD"}, {"\xfb\xff", "-_8="}, {"\xff\xfe\xfd\xfc", "__79_A=="},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Encode(bytes), text) << text;
    EXPECT_EQ(Decode(text), bytes) << text;
    EXPECT_TRUE(IsEncoding(text)) << text;
  }
}

TEST(Encoding, DecodesEveryByteAndUtf8Unchanged) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  const std::string text = all + "과일 ジュース 果汁";
  EXPECT_EQ(Decode(Encode(text)), text);
}

TEST(Encoding, ForgivesWhatTheServerRefuses) {
  // The game's reading never fails; the server's check tells the same texts apart.
  using namespace std::string_literals;
  struct Case {
    std::string_view text;
    std::string decoded;
  } cases[] = {{"QUJ", ""},
               {"Q!JD",
                "@\x02"
                "C"},
               {"QU==QUJD", "A@\0ABC"s},
               {"Q===", "@"}};
  // A length that is no multiple of four decodes to nothing. A foreign character counts as zero
  // bits, and so does a pad before the last group: "QU==" there yields A, @ and a null byte. The s
  // suffix keeps that null in the expected string.
  for (const auto& [text, decoded] : cases) {
    EXPECT_EQ(Decode(text), decoded) << text;
    EXPECT_FALSE(IsEncoding(text)) << text;
  }
}

TEST(Reply, FramesAndReadsBack) {
  const std::string reply = FrameReply(R"({"result":"1","err_no":"0"})");
  EXPECT_TRUE(reply.starts_with("ret=1,size=")) << reply;
  EXPECT_EQ(reply.find('\n'), std::string::npos);
  EXPECT_EQ(ReadReply(reply), R"({"result":"1","err_no":"0"})");
}

TEST(Reply, DropsWhatIsNotWhole) {
  // The size counts encoded characters, 4 for "QUJD", not the 3 bytes they decode to.
  EXPECT_EQ(ReadReply("ret=1,size=4,data=QUJD"), "ABC");
  // After the leading part, size and data are found by position, so the names n and d do as well.
  EXPECT_EQ(ReadReply("junk,xret=1,n=4,d=QUJD"), "ABC");  // the first part that holds "ret=" leads
  for (std::string_view body :
       {"ret=1,size=5,data=QUJD", "ret=0", "ret=0,size=4,data=QUJD", "ret=2,size=4,data=QUJD", "ret=1,size=4",
        "size=4,data=QUJD", "ret=1,size=four,data=QUJD", "ret=1,size4,data=QUJD", "", "<html>"})
    EXPECT_EQ(ReadReply(body), std::nullopt) << body;
  EXPECT_EQ(ReadReply("ret=1,size=3,data=QUJ"), "");  // a damaged payload reads as nothing, which no JSON is
}

TEST(Reply, ReadsOnlyAWholeRequest) {
  // The size must match as a bare number, so a trailing blank is refused. "QUJ" has its right
  // length, 3, and still fails as an encoding.
  EXPECT_EQ(ReadRequest("QUJD", "4"), "ABC");
  for (auto [data, size] :
       {std::pair{"QUJD", "5"}, {"QUJD", ""}, {"QUJD", "4 "}, {"QU!D", "4"}, {"QUJ", "3"}})
    EXPECT_EQ(ReadRequest(data, size), std::nullopt) << data << " " << size;
}

TEST(Pages, NamesEachKeyOnce) {
  EXPECT_EQ(GetPage("5_3"), "5_set_gamedata.php");
  EXPECT_EQ(GetPage("10_1"), "10_list_mail.php");
  // A key the table lacks gives an empty name.
  EXPECT_EQ(GetPage("7_1"), "");
  for (size_t i = 0; i < kPages.size(); ++i)
    for (size_t j = i + 1; j < kPages.size(); ++j) EXPECT_NE(kPages[i].first, kPages[j].first);
}

}  // namespace
}  // namespace squeeze::protocol
