#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace squeeze::protocol {

// A request is an ordinary form post with two fields: "data", the encoded JSON text, and "size", the
// number of characters of "data" in decimal.
inline constexpr std::string_view kDataField = "data";
inline constexpr std::string_view kSizeField = "size";

// The JSON text of a request's form, or nothing when the size is not the length of the data, or the data
// is not an encoding.
std::optional<std::string> ReadRequest(std::string_view data, std::string_view size);

// A reply is "ret=1,size=N,data=D": D the encoded JSON text and N its length. The digits hold no ",", so
// the parts split cleanly. "ret=0" is a refusal, for a request that could not be read at all.
std::string FrameReply(std::string_view json);
std::string RefusalReply();

// The JSON text of a reply, as the game reads it: from the first part that holds "ret=", when that part
// ends in "1" and the two parts after it give a size equal to the data's length. Anything else, a refusal
// included, is nothing.
std::optional<std::string> ReadReply(std::string_view body);

}  // namespace squeeze::protocol
