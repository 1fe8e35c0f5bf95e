#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Saves, tables and server replies are JSON that keeps its keys in order. Include <nlohmann/json.hpp> in the
// .cpp files that build or read trees: it is slow to compile.
namespace squeeze {

using Json = nlohmann::ordered_json;

// One line, keys in their order, floats in their shortest form ("0.1", not "0.10000000149"). Text that is not
// valid UTF-8 has its bad bytes replaced, rather than failing the whole write.
std::string WriteJson(const Json& value);
// Empty when the text is not JSON, or nests deeper than anything the game writes.
std::optional<Json> ReadJson(std::string_view text);

// A float as the number that it prints as, so that writing it gives its shortest form.
double JsonFloat(float value);
// Any scalar as text: a string as it is, a number in its shortest form, "true" or "false", and "" for null.
// Arrays and objects give their JSON.
std::string JsonText(const Json& value);

}  // namespace squeeze
