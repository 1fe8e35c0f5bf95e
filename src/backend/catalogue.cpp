// The shop's products as the server delivers them, read from the game's compiled catalogue.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "backend/settings.h"

namespace squeeze::backend {

// All or nothing: a file that is missing or malformed, or a single bad row, gives an empty list,
// never a partial one.
std::vector<Product> LoadCatalogue(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON gives a discarded value, which is_object then turns away.
  const nlohmann::json table = nlohmann::json::parse(text.str(), nullptr, false);
  // contains has to come first, since [] on a const object must not be given a missing key.
  if (!table.is_object() || !table.contains("CashShopProduct") || !table["CashShopProduct"].is_array())
    return {};
  std::vector<Product> products;
  try {
    // at throws on a missing column and get on a value of the wrong kind, such as text for a
    // number.
    for (const nlohmann::json& row : table["CashShopProduct"])
      products.push_back({.number = row.at("Product No").get<int>(),
                          .category = row.at("Category").get<int>(),
                          .rewardType = row.at("Reward Type").get<int>(),
                          .rewardNo = row.at("Reward No").get<int64_t>(),
                          .rewardQty = row.at("Reward Qty").get<int64_t>(),
                          .cpPriced = row.at("Price Type").get<int>() == 2,
                          .regular = row.at("Regular Product").get<int>() == 1});
  } catch (const nlohmann::json::exception&) {
    return {};
  }
  return products;
}

// An unreadable catalogue does not fail here: purchases stay on with no products.
ServerSettings OwnServerSettings(const std::string& resourceFolder) {
  return {.purchases = true, .products = LoadCatalogue(resourceFolder + "/Json/CashShopData.json")};
}

}  // namespace squeeze::backend
