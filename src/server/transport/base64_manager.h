#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace squeeze {

// The payload encoding of every request and reply. The encoding itself is the protocol's; this is the game's
// handle on it.
class Base64Manager : public Component {
 public:
  static inline Ref<Base64Manager> _this;

  // The text is UTF-8 already; its bytes are encoded as they stand.
  static std::string Base64Encoding(std::string_view EncodingText);
  // Never fails: a damaged payload decodes to "", which no dispatcher reads as JSON.
  static std::string Base64Decoding(std::string_view DecodingText);

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override {
    if (_this.Get() == this) _this = nullptr;
  }
};

}  // namespace squeeze
