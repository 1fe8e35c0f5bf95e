/*
 * Both directions go straight to the protocol's encoding, so callers need no live component.
 */
#include "server/transport/base64_manager.h"

#include "protocol/encoding.h"

namespace squeeze {

std::string Base64Manager::Base64Encoding(std::string_view EncodingText) {
  return protocol::Encode(EncodingText);
}

std::string Base64Manager::Base64Decoding(std::string_view DecodingText) {
  return protocol::Decode(DecodingText);
}

}  // namespace squeeze
