#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/source.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"

namespace squeeze {

// A content folder that a test writes, breaks in one place and compiles.
struct ContentFolder {
  struct Message {
    std::string key, english, text;
  };
  // A translation file of these messages.
  static std::string Po(const std::vector<Message>& messages) {
    std::string po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (const Message& message : messages)
      po += fmt::format("\nmsgctxt \"{}\"\nmsgid \"{}\"\nmsgstr \"{}\"\n", message.key, message.english,
                        message.text);
    return po;
  }

  void Write(const std::string& name, const std::string& text) {
    const Path file = folder.Get() / name;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WriteFileSafely(file, text));
  }
  void Replace(const std::string& name, const std::string& from, const std::string& to) {
    const std::string text = *ReadFile(folder.Get() / name);
    ASSERT_THAT(text, testing::HasSubstr(from));
    Write(name, ReplaceAll(text, from, to));
  }
  // The mistake that the compiler finds, as "file:line: what is wrong", or "" for none.
  std::string Mistake(const std::function<void(const Path&)>& compile) {
    try {
      compile(folder.Get());
    } catch (const content::SourceError& error) {
      return error.what();
    }
    return "";
  }

  // One way to break the content: in `file`, `from` becomes `to`, and the build must say `expected`.
  struct Break {
    std::string what, file, from, to, expected;
  };
  // Each break on a fresh fixture (`reset` rebuilds it): the mistake names the file in the folder, its
  // line and what is wrong.
  void ExpectMistakes(const std::vector<Break>& breaks, const std::function<void()>& reset,
                      const std::function<void(const Path&)>& compile) {
    for (const Break& broken : breaks) {
      reset();
      Replace(broken.file, broken.from, broken.to);
      const std::string mistake = Mistake(compile);
      EXPECT_THAT(mistake, testing::HasSubstr(broken.expected)) << broken.what;
      EXPECT_THAT(mistake, testing::HasSubstr(folder.Get().string())) << broken.what;
    }
  }

  TemporaryFolder folder;
};

}  // namespace squeeze
